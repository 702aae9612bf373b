// The hotkey control: an edit-like field that shows a key combination as a player reads it and takes the next
// combination typed into it.
#include "platform/emulator/hotkey_control.h"

#include "platform/emulator/hotkey_text.h"
#include "platform/emulator/window_object.h"
#include "platform/gdi.h"
#include "platform/hotkey.h"
#include "platform/ours/text.h"

namespace {

constexpr int kTextMargin = 3;  // from the left edge, inside the border

BYTE HeldFlags()
{
    return (GetKeyState(VK_SHIFT) < 0 ? HOTKEYF_SHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? HOTKEYF_CONTROL : 0) |
           (GetKeyState(VK_MENU) < 0 ? HOTKEYF_ALT : 0);
}

bool IsModifier(WPARAM vk) { return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU; }

// The control keeps what it shows as its window text.
void Show(HWND hwnd, const WString& text)
{
    if (core::Lookup(hwnd)->text != text) SetWindowTextW(hwnd, text.c_str());
}

void SetCombination(HWND hwnd, WORD combination)
{
    WindowObject* w = core::Lookup(hwnd);
    w->hotKey = combination;
    w->hotKeyComposing = false;
    Show(hwnd, core::HotKeyText(combination));
}

// While only modifiers are down the control shows them; released without a key, it shows its combination again.
void OnModifier(HWND hwnd, UINT msg)
{
    WindowObject* w = core::Lookup(hwnd);
    if (msg == WM_KEYDOWN) w->hotKeyComposing = true;
    if (!w->hotKeyComposing) return;
    const BYTE held = HeldFlags();
    if (held) {
        Show(hwnd, core::HotKeyModifiersText(held));
    } else {
        SetCombination(hwnd, w->hotKey);
    }
}

void OnKeyDown(HWND hwnd, WPARAM vk, LPARAM lParam)
{
    const BYTE held = HeldFlags();
    if (vk == VK_BACK || (vk == VK_DELETE && !held)) return SetCombination(hwnd, 0);
    // Tab, Enter and Escape keep their meaning in the dialog around the control.
    if (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE) return;
    const BYTE extended = (HIWORD(static_cast<std::uintptr_t>(lParam)) & KF_EXTENDED) ? HOTKEYF_EXT : 0;
    SetCombination(hwnd, MAKEWORD(static_cast<int>(vk), held | extended));
}

// The dialog font: 9-point SimSun.
HFONT DefaultFont()
{
    static HFONT font =
        CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, TEXT("宋体"));
    return font;
}

// Like an edit field: white, with a one-pixel grey frame when the style asks for a border.
void Paint(HWND hwnd)
{
    static HBRUSH white = CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
    static HBRUSH grey = CreateSolidBrush(RGB(0x7A, 0x7A, 0x7A));
    WindowObject* w = core::Lookup(hwnd);
    HDC dc = GetDC(hwnd);
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, white);
    if (w->style & WS_BORDER) FrameRect(dc, &client, grey);
    SelectObject(dc, w->font ? w->font : DefaultFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const int length = static_cast<int>(w->text.size());
    SIZE extent{};
    GetTextExtentPoint32W(dc, w->text.c_str(), length, &extent);
    TextOutW(dc, kTextMargin, (client.bottom - extent.cy) / 2, w->text.c_str(), length);
    ReleaseDC(hwnd, dc);
    ValidateRect(hwnd, nullptr);
}

}  // namespace

namespace core {

bool HotKeyControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    WindowObject* w = Lookup(hwnd);
    switch (msg) {
    case WM_CREATE: SetCombination(hwnd, 0); return true;
    case HKM_SETHOTKEY: SetCombination(hwnd, LOWORD(wParam)); return true;
    case HKM_GETHOTKEY: *result = w->hotKey; return true;
    case WM_KEYDOWN:
        if (IsModifier(wParam)) {
            OnModifier(hwnd, msg);
        } else {
            OnKeyDown(hwnd, wParam, lParam);
        }
        return true;
    case WM_KEYUP:
        if (IsModifier(wParam)) OnModifier(hwnd, msg);
        return true;
    // Modifiers still down when the focus leaves are no longer shown.
    case WM_KILLFOCUS: SetCombination(hwnd, w->hotKey); return true;
    case WM_LBUTTONDOWN: SetFocus(hwnd); return true;
    case WM_SETFONT:
        w->font = reinterpret_cast<HFONT>(wParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return true;
    case WM_GETFONT: *result = reinterpret_cast<LRESULT>(w->font); return true;
    case WM_PAINT: Paint(hwnd); return true;
    default: return false;
    }
}

}  // namespace core
