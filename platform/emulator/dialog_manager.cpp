// The dialog class's default processing and the dialog manager's keyboard navigation.
#include "platform/emulator/control_colour.h"
#include "platform/emulator/window_classes.h"
#include "platform/emulator/window_object.h"
#include "platform/gdi.h"

namespace {

// The dialog's default push button, as its controls describe themselves; IDOK when none says so.
int DefaultCommand(HWND dialog)
{
    for (HWND child : core::Lookup(dialog)->children) {
        if ((SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) && core::Lookup(child)->IsEnabled()) {
            return GetDlgCtrlID(child);
        }
    }
    return IDOK;
}

void SendCommand(HWND dialog, int id)
{
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Tab and Shift+Tab, Enter and Escape, unless the control they go to keeps them; true when the key was used.
bool Navigate(HWND dialog, const MSG& msg)
{
    if (msg.message != WM_KEYDOWN) return false;
    const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    if (code & DLGC_WANTMESSAGE) return false;
    switch (msg.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        SetFocus(GetNextDlgTabItem(dialog, GetFocus(), GetKeyState(VK_SHIFT) < 0));
        return true;
    case VK_RETURN: SendCommand(dialog, DefaultCommand(dialog)); return true;
    case VK_ESCAPE: SendCommand(dialog, IDCANCEL); return true;
    default: return false;
    }
}

}  // namespace

// The close request becomes Cancel, so that only the dialog decides whether it closes; the background takes the
// brush the dialog's colour query answers.
LRESULT CALLBACK DefDlgProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CLOSE:
        PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
        return 0;
    case WM_SETFOCUS:
        // A dialog passes the focus on to its first control that takes it.
        if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) SetFocus(first);
        return 0;
    case WM_PAINT: {
        HDC dc = GetDC(hwnd);
        SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(hwnd, dc);
        ValidateRect(hwnd, nullptr);
        return 0;
    }
    case WM_ERASEBKGND: {
        auto dc = reinterpret_cast<HDC>(wParam);
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, core::ControlColour(hwnd, WM_CTLCOLORDLG, dc, hwnd));
        return 1;
    }
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

BOOL IsDialogMessageW(HWND dialog, MSG* msg)
{
    if (!core::Lookup(dialog) || !msg || !core::IsSelfOrAncestor(dialog, msg->hwnd)) return FALSE;
    if (Navigate(dialog, *msg)) return TRUE;
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}
