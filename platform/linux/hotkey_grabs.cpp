#include "platform/linux/hotkey_grabs.h"

#include <algorithm>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/hotkey.h"
#include "platform/linux/keys.h"

// X's headers come last: they define macros such as None and Status.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace {

struct Grab {
    UINT modifiers;
    UINT virtualKey;
    KeyCode keycode;
    unsigned xModifiers;
    std::vector<unsigned> variants;  // the modifier sets grabbed: with and without Caps Lock and Num Lock
    bool down = false;               // pressed and not yet released
    Time releasedAt = 0;             // when it was last released
};
std::vector<Grab> g_grabs;

constexpr unsigned kCombinationModifiers = ShiftMask | ControlMask | Mod1Mask;

GdkDisplay* TheDisplay() { return gdk_display_get_default(); }
Display* XDisplay() { return GDK_DISPLAY_XDISPLAY(TheDisplay()); }

unsigned XModifiersOf(UINT modifiers)
{
    return ((modifiers & MOD_SHIFT) ? ShiftMask : 0) | ((modifiers & MOD_CONTROL) ? ControlMask : 0) |
           ((modifiers & MOD_ALT) ? Mod1Mask : 0);
}

// The modifier Num Lock sets, as the keyboard's modifier map has it; 0 without a Num Lock key.
unsigned NumLockMask(Display* display)
{
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    XModifierKeymap* map = XGetModifierMapping(display);
    unsigned mask = 0;
    for (int modifier = 0; numLock && modifier < 8; ++modifier) {
        const KeyCode* keys = map->modifiermap + modifier * map->max_keypermod;
        if (std::find(keys, keys + map->max_keypermod, numLock) != keys + map->max_keypermod) mask = 1u << modifier;
    }
    XFreeModifiermap(map);
    return mask;
}

// X matches a grab's modifiers exactly, so the locks' states each need a grab of their own.
std::vector<unsigned> Variants(unsigned xModifiers, unsigned numLock)
{
    std::vector<unsigned> variants{xModifiers, xModifiers | LockMask};
    if (numLock) variants.insert(variants.end(), {xModifiers | numLock, xModifiers | LockMask | numLock});
    return variants;
}

// True unless the server refused the grab, which it does when another client holds it. The error is caught here
// and waited for, so that it never reaches GDK's handler, which would end the program.
bool TryGrab(KeyCode keycode, unsigned modifiers)
{
    gdk_x11_display_error_trap_push(TheDisplay());
    XGrabKey(XDisplay(), keycode, modifiers, DefaultRootWindow(XDisplay()), False, GrabModeAsync, GrabModeAsync);
    return gdk_x11_display_error_trap_pop(TheDisplay()) == 0;
}

// Waits for the server, so that another program may take the combination as soon as this returns.
void Ungrab(KeyCode keycode, const std::vector<unsigned>& variants)
{
    gdk_x11_display_error_trap_push(TheDisplay());
    for (unsigned modifiers : variants) XUngrabKey(XDisplay(), keycode, modifiers, DefaultRootWindow(XDisplay()));
    XSync(XDisplay(), False);
    gdk_x11_display_error_trap_pop_ignored(TheDisplay());
}

// A key of a combination let go: whatever modifiers are still held, the combination is up again.
bool NoteRelease(const XKeyEvent& key)
{
    bool ours = false;
    for (Grab& grab : g_grabs) {
        if (grab.keycode != key.keycode) continue;
        grab.down = false;
        grab.releasedAt = key.time;
        ours = true;
    }
    return ours;
}

// Presses of a grabbed combination arrive at the root window wherever the focus is, our own windows included.
GdkFilterReturn FilterRootKeys(GdkXEvent* xevent, GdkEvent*, gpointer)
{
    const auto* event = static_cast<const XEvent*>(xevent);
    if (event->type == KeyRelease) return NoteRelease(event->xkey) ? GDK_FILTER_REMOVE : GDK_FILTER_CONTINUE;
    if (event->type != KeyPress) return GDK_FILTER_CONTINUE;
    const XKeyEvent& key = event->xkey;
    auto grab = std::ranges::find_if(g_grabs, [&](const Grab& g) {
        return g.keycode == key.keycode && g.xModifiers == (key.state & kCombinationModifiers);
    });
    if (grab == g_grabs.end()) return GDK_FILTER_CONTINUE;
    // A held key repeats as presses alone where GDK asked X for detectable auto-repeat, and otherwise as a release
    // and a press at the same instant.
    const bool repeat = grab->down || (grab->releasedAt != 0 && grab->releasedAt == key.time);
    grab->down = true;
    core::DeliverHotKey(grab->modifiers, grab->virtualKey, repeat);
    return GDK_FILTER_REMOVE;
}

void WatchRootKeys()
{
    static bool watching = false;
    if (!watching) gdk_window_add_filter(gdk_get_default_root_window(), FilterRootKeys, nullptr);
    watching = true;
}

}  // namespace

bool GrabRootKey(UINT modifiers, UINT virtualKey)
{
    const guint keysym = KeyvalOf(virtualKey);
    const KeyCode keycode = keysym ? XKeysymToKeycode(XDisplay(), keysym) : 0;
    if (!keycode) return false;
    Grab grab{modifiers, virtualKey, keycode, XModifiersOf(modifiers), {}, false, 0};
    for (unsigned variant : Variants(grab.xModifiers, NumLockMask(XDisplay()))) {
        if (!TryGrab(keycode, variant)) {
            Ungrab(keycode, grab.variants);
            return false;
        }
        grab.variants.push_back(variant);
    }
    WatchRootKeys();
    g_grabs.push_back(std::move(grab));
    return true;
}

void UngrabRootKey(UINT modifiers, UINT virtualKey)
{
    auto grab = std::ranges::find_if(
        g_grabs, [&](const Grab& g) { return g.modifiers == modifiers && g.virtualKey == virtualKey; });
    if (grab == g_grabs.end()) return;
    Ungrab(grab->keycode, grab->variants);
    g_grabs.erase(grab);
}
