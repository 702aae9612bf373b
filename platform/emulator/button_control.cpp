// The button class: push buttons that capture the mouse on a press and report a click when the release is inside,
// and the space bar's click on a focused button.
#include <utility>

#include "platform/emulator/window_classes.h"
#include "platform/emulator/window_object.h"
#include "platform/gdi.h"

namespace {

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
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, face);
    FillFrame(dc, client, emphasised ? 2 : 1, emphasised ? accent : frame);
    if (w->font) SelectObject(dc, w->font);
    SIZE extent;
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
        RECT client;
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

// What the dialog manager needs to know: a button, and whether it is the default push button.
LRESULT DialogCode(const WindowObject& w)
{
    const DWORD type = w.style & BS_TYPEMASK;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    return type == BS_PUSHBUTTON ? DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON : DLGC_BUTTON;
}

}  // namespace

LRESULT CALLBACK ButtonWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_GETDLGCODE) return DialogCode(*core::Lookup(hwnd));
    LRESULT result = 0;
    if (ButtonProc(hwnd, msg, wParam, lParam, &result)) return result;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}
