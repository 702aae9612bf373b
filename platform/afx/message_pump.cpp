#include "platform/afx/message_pump.h"

#include "platform/afx/control_site.h"
#include "platform/afx/wnd.h"

namespace {

int g_quitCode = 0;

bool IsTopLevel(HWND hwnd) { return (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) == 0; }

void Handle(MSG& msg)
{
    if (AfxPreTranslateMessage(&msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

}  // namespace

BOOL AfxPreTranslateMessage(MSG* msg)
{
    for (HWND hwnd = msg->hwnd; IsWindow(hwnd); hwnd = GetParent(hwnd)) {
        CWnd* wnd = CWnd::FromHandle(hwnd);
        // The window may go while it looks at the message: its top-level state is read first.
        const bool topLevel = IsTopLevel(hwnd);
        // A hosted control's accelerators come before its window's and its dialog's own handling.
        COleControlSite* site = AfxGetControlSite(hwnd);
        if (site && site->PreTranslateMessage(msg)) return TRUE;
        if (wnd && wnd->PreTranslateMessage(msg)) return TRUE;
        if (topLevel) break;
    }
    return FALSE;
}

BOOL AfxPumpMessage()
{
    MSG msg{};
    if (!GetMessageW(&msg, nullptr, 0, 0)) {
        g_quitCode = static_cast<int>(msg.wParam);
        return FALSE;
    }
    Handle(msg);
    return TRUE;
}

BOOL AfxPumpPendingMessages()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT) return FALSE;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) Handle(msg);
    }
    return TRUE;
}

int AfxQuitCode() { return g_quitCode; }
