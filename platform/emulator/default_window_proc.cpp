// Default processing of messages, for windows of every class.
#include "platform/emulator/driver.h"
#include "platform/emulator/window_object.h"
#include "platform/gdi.h"

namespace {

void BeginMove(HWND hwnd)
{
    HWND top = core::TopLevelOf(hwnd);
    // The drag starts where the press was, even if the pointer has moved on since.
    const DWORD pos = GetMessagePos();
    if (top) core::TheDriver().BeginMoveDrag(top, {GET_X_LPARAM(pos), GET_Y_LPARAM(pos)});
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return 0;
    switch (msg) {
    // The text is the window's from its creation on.
    case WM_NCCREATE: return TRUE;
    case WM_PAINT: ValidateRect(hwnd, nullptr); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MOVE) BeginMove(hwnd);
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageW(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION) BeginMove(hwnd);
        return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SETCURSOR:
        // The parent may choose for its children; otherwise every window's class cursor is the arrow.
        if (w->parent && !w->IsTopLevel() && SendMessageW(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        if (LOWORD(lParam) == HTCLIENT) SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
    case WM_SETICON: {
        HICON old = w->icon;
        // Both sizes come from one picture here; the big icon is what the desktop shows.
        if (wParam == ICON_BIG || !w->icon) {
            w->icon = reinterpret_cast<HICON>(lParam);
            if (w->IsTopLevel()) core::TheDriver().SetIcon(hwnd, w->icon);
        }
        return reinterpret_cast<LRESULT>(old);
    }
    default: return 0;
    }
}
