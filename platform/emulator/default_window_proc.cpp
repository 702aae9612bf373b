// Default processing of messages, by window class.
#include <utility>

#include "platform/emulator/driver.h"
#include "platform/emulator/hotkey_control.h"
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

void NotifyClicked(HWND button)
{
    WindowObject* w = core::Lookup(button);
    SendMessageW(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<int>(w->id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void FillFrame(HDC dc, const RECT& rect, int width, HBRUSH brush)
{
    const RECT edges[] = {{rect.left, rect.top, rect.right, rect.top + width},
                          {rect.left, rect.bottom - width, rect.right, rect.bottom},
                          {rect.left, rect.top, rect.left + width, rect.bottom},
                          {rect.right - width, rect.top, rect.right, rect.bottom}};
    for (const RECT& edge : edges) FillRect(dc, &edge, brush);
}

// A plain push button: a light face, a grey frame (blue and heavier on the default or focused button) and its
// text centred.
void PaintPushButton(HWND hwnd)
{
    static HBRUSH face = CreateSolidBrush(RGB(0xE1, 0xE1, 0xE1));
    static HBRUSH frame = CreateSolidBrush(RGB(0xAD, 0xAD, 0xAD));
    static HBRUSH accent = CreateSolidBrush(RGB(0x00, 0x78, 0xD7));
    const WindowObject* w = core::Lookup(hwnd);
    const bool emphasised = (w->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON || GetFocus() == hwnd;
    HDC dc = GetDC(hwnd);
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, face);
    FillFrame(dc, client, emphasised ? 2 : 1, emphasised ? accent : frame);
    if (w->font) SelectObject(dc, w->font);
    SIZE extent{};
    const int length = static_cast<int>(w->text.size());
    GetTextExtentPoint32W(dc, w->text.c_str(), length, &extent);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutW(dc, (client.right - extent.cx) / 2, (client.bottom - extent.cy) / 2, w->text.c_str(), length);
    ReleaseDC(hwnd, dc);
    ValidateRect(hwnd, nullptr);
}

bool IsPlainPushButton(const WindowObject& w)
{
    const DWORD type = w.style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// A push button captures the mouse on a press and reports a click when the release is inside it.
bool ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // a quick second click is a click too
        SetCapture(hwnd);
        SetFocus(hwnd);
        return true;
    case WM_LBUTTONUP: {
        if (GetCapture() != hwnd) return true;
        ReleaseCapture();
        RECT client{};
        GetClientRect(hwnd, &client);
        if (PtInRect(&client, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) NotifyClicked(hwnd);
        return true;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) core::Lookup(hwnd)->spacePushed = true;
        return true;
    case WM_KEYUP:
        // The space bar clicks a focused button when it comes up after going down on it.
        if (wParam == VK_SPACE && std::exchange(core::Lookup(hwnd)->spacePushed, false)) NotifyClicked(hwnd);
        return true;
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, TRUE); return true;
    case WM_PAINT:
        if (!IsPlainPushButton(*core::Lookup(hwnd))) return false;
        PaintPushButton(hwnd);
        return true;
    default: return false;
    }
}

// The colour of dialogs and static controls that nobody colours.
HBRUSH DefaultFaceBrush()
{
    static HBRUSH face = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
    return face;
}

// Asks the window's parent (or the dialog itself) for the brush and colours to paint with.
HBRUSH ControlColour(HWND asked, UINT message, HDC dc, HWND control)
{
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(asked, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    return brush ? brush : DefaultFaceBrush();
}

// Dialogs turn the close request into Cancel, so only the dialog decides whether it closes, and erase their
// background with the brush their colour query answers.
bool DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT* result)
{
    *result = 0;
    switch (msg) {
    case WM_CLOSE: SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0); return true;
    case WM_SETFOCUS:
        // A dialog passes the focus on to its first control that takes it.
        if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) SetFocus(first);
        return true;
    case WM_PAINT: {
        HDC dc = GetDC(hwnd);
        SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(hwnd, dc);
        ValidateRect(hwnd, nullptr);
        return true;
    }
    case WM_ERASEBKGND: {
        auto dc = reinterpret_cast<HDC>(wParam);
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, ControlColour(hwnd, WM_CTLCOLORDLG, dc, hwnd));
        *result = 1;
        return true;
    }
    default: return false;
    }
}

// A static control fills itself with the brush its parent hands out and draws its text over it.
bool StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT* result)
{
    *result = 0;
    WindowObject* w = core::Lookup(hwnd);
    switch (msg) {
    case WM_SETFONT:
        w->font = reinterpret_cast<HFONT>(wParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return true;
    case WM_GETFONT: *result = reinterpret_cast<LRESULT>(w->font); return true;
    case WM_PAINT: {
        HDC dc = GetDC(hwnd);
        if (w->font) SelectObject(dc, w->font);
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, ControlColour(w->parent, WM_CTLCOLORSTATIC, dc, hwnd));
        // A left-aligned static (the only kind the client's templates hold) wraps its text at word boundaries.
        DrawTextW(dc, w->text.c_str(), static_cast<int>(w->text.size()), &client, DT_LEFT | DT_WORDBREAK);
        ReleaseDC(hwnd, dc);
        ValidateRect(hwnd, nullptr);
        return true;
    }
    default: return false;
    }
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return 0;
    LRESULT result = 0;
    if (w->kind == WindowKind::Button && ButtonProc(hwnd, msg, wParam, lParam, &result)) return result;
    if (w->kind == WindowKind::Dialog && DialogProc(hwnd, msg, wParam, lParam, &result)) return result;
    if (w->kind == WindowKind::Static && StaticProc(hwnd, msg, wParam, lParam, &result)) return result;
    if (w->kind == WindowKind::HotKey && core::HotKeyControlProc(hwnd, msg, wParam, lParam, &result)) return result;
    switch (msg) {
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
