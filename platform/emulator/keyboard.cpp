// Key input: routing keys to the focus, the lParam Windows gives key messages, and the Shift, Ctrl and Alt record
// behind GetKeyState.
#include <bitset>

#include "platform/emulator/driver.h"
#include "platform/emulator/input_state.h"
#include "platform/emulator/message_queue.h"
#include "platform/emulator/window_object.h"

namespace {

BYTE g_held = 0;          // Shift, Ctrl and Alt as the latest key the desktop reported left them
std::bitset<256> g_down;  // the keys the desktop reported going down and not yet up

// The desktop reports the modifiers held before a key; a modifier's own press or release counts at its message.
BYTE HeldAfter(const core::KeyInput& key)
{
    const BYTE own = core::ModifierBit(key.virtualKey);
    return key.message == WM_KEYUP ? key.held & ~own : key.held | own;
}

// A repeat count of 1, the extended-key flag, the previous-state flag of a key held down as the keyboard repeats it,
// and for a release the flags of a key that was down and goes up.
LPARAM KeyLParam(const core::KeyInput& key)
{
    WORD flags = key.extended ? KF_EXTENDED : 0;
    const size_t index = key.virtualKey & 0xFF;
    if (key.message == WM_KEYUP) flags |= KF_REPEAT | KF_UP;
    if (key.message == WM_KEYDOWN && g_down[index]) flags |= KF_REPEAT;
    g_down[index] = key.message == WM_KEYDOWN;
    return MAKELPARAM(1, flags);
}

}  // namespace

namespace core {

BYTE ModifierBit(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_SHIFT: return kShiftDown;
    case VK_CONTROL: return kControlDown;
    case VK_MENU: return kAltDown;
    default: return 0;
    }
}

BYTE HeldModifiers() { return g_held; }

MSG KeyMessage(HWND hwnd, const KeyInput& key)
{
    g_held = HeldAfter(key);
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = key.message;
    msg.wParam = key.virtualKey;
    msg.lParam = KeyLParam(key);
    msg.lPrivate = g_held;
    return msg;
}

void DeliverKey(HWND topLevel, const KeyInput& key)
{
    HWND focus = GetFocus();
    HWND target = TopLevelOf(focus) == topLevel ? focus : topLevel;
    const MSG msg = KeyMessage(target, key);
    if (Lookup(target)) PostMessageW(target, msg.message, msg.wParam, msg.lParam);
}

void DeliverKey(HWND topLevel, UINT message, WPARAM virtualKey) { DeliverKey(topLevel, {message, virtualKey}); }

}  // namespace core

SHORT GetKeyState(int virtualKey)
{
    const BYTE bit = core::ModifierBit(static_cast<WPARAM>(virtualKey));
    return (core::CurrentMessage().lPrivate & bit) ? static_cast<SHORT>(0x8000) : 0;
}

namespace {

// The character a key types with the modifiers held, or 0 for a key that types none.
WCHAR TypedCharacter(WPARAM vk, BYTE held)
{
    const bool shift = held & core::kShiftDown;
    if (vk >= 'A' && vk <= 'Z') {
        if (held & core::kControlDown) return static_cast<WCHAR>(vk - 'A' + 1);
        return static_cast<WCHAR>(shift ? vk : vk - 'A' + 'a');
    }
    if (held & (core::kControlDown | core::kAltDown)) return 0;
    if (vk >= '0' && vk <= '9' && !shift) return static_cast<WCHAR>(vk);
    switch (vk) {
    case VK_SPACE: return TEXT(' ');
    case VK_RETURN: return TEXT('\r');
    case VK_TAB: return TEXT('\t');
    case VK_BACK: return 0x08;
    case VK_ESCAPE: return 0x1B;
    default: return 0;
    }
}

}  // namespace

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || msg->message != WM_KEYDOWN) return FALSE;
    const WCHAR typed = TypedCharacter(msg->wParam, static_cast<BYTE>(msg->lPrivate));
    if (typed) PostMessageW(msg->hwnd, WM_CHAR, typed, msg->lParam);
    return TRUE;
}
