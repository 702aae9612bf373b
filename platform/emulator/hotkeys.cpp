// System-wide hotkeys: which window holds which combination under which id. The backend takes the combinations
// from the desktop and reports their presses.
#include <algorithm>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/emulator/input_state.h"
#include "platform/emulator/window_object.h"
#include "platform/hotkey.h"
#include "platform/registry.h"

namespace {

struct HotKey {
    HWND hwnd;
    int id;
    UINT modifiers;
    UINT virtualKey;
    bool noRepeat;
};
// An entry stands for a grab the driver holds: it is added only after GrabHotKey reports Held, and
// Release goes with its removal.
std::vector<HotKey> g_hotKeys;

constexpr UINT kModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT;

void Release(const HotKey& hotKey) { core::TheDriver().UngrabHotKey(hotKey.modifiers, hotKey.virtualKey); }

DWORD ErrorOf(HotKeyGrab grab)
{
    switch (grab) {
    case HotKeyGrab::Held: return 0;
    case HotKeyGrab::HeldElsewhere: return ERROR_HOTKEY_ALREADY_REGISTERED;
    case HotKeyGrab::Unsupported: return ERROR_NOT_SUPPORTED;
    case HotKeyGrab::Declined: return ERROR_CANCELLED;
    }
    return ERROR_NOT_SUPPORTED;
}

}  // namespace

BOOL RegisterHotKey(HWND hwnd, int id, UINT flags, UINT virtualKey)
{
    // MOD_NOREPEAT is split off and kept as noRepeat, so that the stored modifiers compare equal
    // to those DeliverHotKey receives.
    const UINT modifiers = flags & ~MOD_NOREPEAT;
    if (!core::Lookup(hwnd) || (modifiers & ~kModifiers) || virtualKey == 0 || virtualKey > 0xFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The desktop lets one program grab a combination twice, so this program's own holds are checked here.
    const bool taken = std::ranges::any_of(g_hotKeys, [&](const HotKey& h) {
        // Either clash refuses the call: the same window and id again, or the same combination
        // under another window or id. The driver is then not asked.
        return (h.hwnd == hwnd && h.id == id) || (h.modifiers == modifiers && h.virtualKey == virtualKey);
    });
    const HotKeyGrab grab = taken ? HotKeyGrab::HeldElsewhere : core::TheDriver().GrabHotKey(modifiers, virtualKey);
    if (grab != HotKeyGrab::Held) {
        SetLastError(ErrorOf(grab));
        return FALSE;
    }
    g_hotKeys.push_back({hwnd, id, modifiers, virtualKey, (flags & MOD_NOREPEAT) != 0});
    return TRUE;
}

BOOL UnregisterHotKey(HWND hwnd, int id)
{
    auto it = std::ranges::find_if(g_hotKeys, [&](const HotKey& h) { return h.hwnd == hwnd && h.id == id; });
    if (it == g_hotKeys.end()) return FALSE;
    // The release must come before the erase, which invalidates the iterator.
    Release(*it);
    g_hotKeys.erase(it);
    return TRUE;
}

namespace core {

void ForgetHotKeys(HWND hwnd)
{
    // The predicate runs once for each entry, so each of the window's grabs is released once, just
    // before its entry goes.
    std::erase_if(g_hotKeys, [hwnd](const HotKey& h) {
        if (h.hwnd == hwnd) Release(h);
        return h.hwnd == hwnd;
    });
}

// Modifiers must match exactly: a hotkey on Ctrl + Z does not answer Ctrl + Shift + Z. The low
// word of lParam carries the modifiers and the high word the key, so Ctrl (2) with Z (0x5A) gives
// 0x005A0002. Presses are posted, so no window procedure runs and changes g_hotKeys during the
// loop.
void DeliverHotKey(UINT modifiers, UINT virtualKey, bool repeat)
{
    for (const HotKey& h : g_hotKeys) {
        if (h.modifiers == modifiers && h.virtualKey == virtualKey && !(repeat && h.noRepeat)) {
            PostMessageW(h.hwnd, WM_HOTKEY, static_cast<WPARAM>(h.id), MAKELPARAM(modifiers, virtualKey));
        }
    }
}

}  // namespace core
