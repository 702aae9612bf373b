#include "platform/linux/keys.h"

namespace {

struct Key {
    guint keyval;
    WPARAM virtualKey;
    bool extended;
};

// Keys other than letters, digits and F-keys. Where several keys share a virtual key, the main keyboard's comes
// first: it is the one a virtual key names.
constexpr Key kKeys[] = {
    {GDK_KEY_BackSpace, VK_BACK, false},
    {GDK_KEY_Tab, VK_TAB, false},
    {GDK_KEY_ISO_Left_Tab, VK_TAB, false},
    {GDK_KEY_Return, VK_RETURN, false},
    {GDK_KEY_KP_Enter, VK_RETURN, true},
    {GDK_KEY_Shift_L, VK_SHIFT, false},
    {GDK_KEY_Shift_R, VK_SHIFT, false},
    {GDK_KEY_Control_L, VK_CONTROL, false},
    {GDK_KEY_Control_R, VK_CONTROL, true},
    {GDK_KEY_Alt_L, VK_MENU, false},
    {GDK_KEY_Alt_R, VK_MENU, true},
    {GDK_KEY_ISO_Level3_Shift, VK_MENU, true},  // AltGr
    {GDK_KEY_Pause, VK_PAUSE, false},
    {GDK_KEY_Escape, VK_ESCAPE, false},
    {GDK_KEY_space, VK_SPACE, false},
    {GDK_KEY_Page_Up, VK_PRIOR, true},
    {GDK_KEY_Page_Down, VK_NEXT, true},
    {GDK_KEY_End, VK_END, true},
    {GDK_KEY_Home, VK_HOME, true},
    {GDK_KEY_Left, VK_LEFT, true},
    {GDK_KEY_Up, VK_UP, true},
    {GDK_KEY_Right, VK_RIGHT, true},
    {GDK_KEY_Down, VK_DOWN, true},
    {GDK_KEY_Insert, VK_INSERT, true},
    {GDK_KEY_Delete, VK_DELETE, true},
    // The keypad without Num Lock.
    {GDK_KEY_KP_Page_Up, VK_PRIOR, false},
    {GDK_KEY_KP_Page_Down, VK_NEXT, false},
    {GDK_KEY_KP_End, VK_END, false},
    {GDK_KEY_KP_Home, VK_HOME, false},
    {GDK_KEY_KP_Left, VK_LEFT, false},
    {GDK_KEY_KP_Up, VK_UP, false},
    {GDK_KEY_KP_Right, VK_RIGHT, false},
    {GDK_KEY_KP_Down, VK_DOWN, false},
    {GDK_KEY_KP_Insert, VK_INSERT, false},
    {GDK_KEY_KP_Delete, VK_DELETE, false},
    // The keypad's own keys.
    {GDK_KEY_KP_Multiply, VK_MULTIPLY, false},
    {GDK_KEY_KP_Add, VK_ADD, false},
    {GDK_KEY_KP_Subtract, VK_SUBTRACT, false},
    {GDK_KEY_KP_Decimal, VK_DECIMAL, false},
    {GDK_KEY_KP_Divide, VK_DIVIDE, true},
    // Punctuation, by the US keyboard's unshifted characters.
    {GDK_KEY_semicolon, VK_OEM_1, false},
    {GDK_KEY_equal, VK_OEM_PLUS, false},
    {GDK_KEY_comma, VK_OEM_COMMA, false},
    {GDK_KEY_minus, VK_OEM_MINUS, false},
    {GDK_KEY_period, VK_OEM_PERIOD, false},
    {GDK_KEY_slash, VK_OEM_2, false},
    {GDK_KEY_grave, VK_OEM_3, false},
    {GDK_KEY_bracketleft, VK_OEM_4, false},
    {GDK_KEY_backslash, VK_OEM_5, false},
    {GDK_KEY_bracketright, VK_OEM_6, false},
    {GDK_KEY_apostrophe, VK_OEM_7, false},
};

// Letters, digits, keypad digits and F-keys run in the same order in both codes. Lower-case letters come first:
// they are what a letter's virtual key maps back to, as every keyboard map lists them.
struct Range {
    guint firstKeyval;
    WPARAM firstVirtualKey;
    unsigned count;
};
constexpr Range kRanges[] = {
    {GDK_KEY_a, 'A', 26},           {GDK_KEY_A, 'A', 26},    {GDK_KEY_0, '0', 10},
    {GDK_KEY_KP_0, VK_NUMPAD0, 10}, {GDK_KEY_F1, VK_F1, 24},
};

bool IsKeypad(guint keyval) { return keyval >= GDK_KEY_KP_Space && keyval <= GDK_KEY_KP_Equal; }

// A virtual key names a key, not a character: Shift+1 is still the 1 key. The keypad follows Num Lock, as the
// event's own key value has it.
guint UnshiftedKeyval(const GdkEventKey* event)
{
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
    guint keyval = 0;
    gdk_keymap_translate_keyboard_state(keymap, event->hardware_keycode, GdkModifierType(0), event->group, &keyval,
                                        nullptr, nullptr, nullptr);
    return keyval && !IsKeypad(keyval) ? keyval : event->keyval;
}

BYTE HeldOf(guint state)
{
    return ((state & GDK_SHIFT_MASK) ? core::kShiftDown : 0) | ((state & GDK_CONTROL_MASK) ? core::kControlDown : 0) |
           ((state & GDK_MOD1_MASK) ? core::kAltDown : 0);
}

}  // namespace

core::KeyInput KeyInputOf(const GdkEventKey* event)
{
    core::KeyInput key;
    key.message = event->type == GDK_KEY_PRESS ? WM_KEYDOWN : WM_KEYUP;
    key.held = HeldOf(event->state);
    const guint keyval = UnshiftedKeyval(event);
    for (const Range& range : kRanges) {
        if (keyval >= range.firstKeyval && keyval < range.firstKeyval + range.count) {
            key.virtualKey = range.firstVirtualKey + (keyval - range.firstKeyval);
            return key;
        }
    }
    for (const Key& k : kKeys) {
        if (k.keyval == keyval) {
            key.virtualKey = k.virtualKey;
            key.extended = k.extended;
            return key;
        }
    }
    return key;
}

guint KeyvalOf(WPARAM virtualKey)
{
    for (const Range& range : kRanges) {
        if (virtualKey >= range.firstVirtualKey && virtualKey < range.firstVirtualKey + range.count) {
            return range.firstKeyval + static_cast<guint>(virtualKey - range.firstVirtualKey);
        }
    }
    for (const Key& k : kKeys) {
        if (k.virtualKey == virtualKey) return k.keyval;
    }
    return 0;
}

WPARAM MouseKeyState(guint state)
{
    return ((state & GDK_BUTTON1_MASK) ? MK_LBUTTON : 0) | ((state & GDK_BUTTON3_MASK) ? MK_RBUTTON : 0);
}
