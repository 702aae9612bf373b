/*
 * Exercises the hotkey field and the system-wide hotkeys on a live X display: what the field
 * paints, which combination typed keys give, and who holds a combination. Painting is judged from
 * screen captures, typing goes through Keyboard, and OtherClient plays a second program competing
 * for the same keys. The server answers in its own time, so PumpUntil waits for most results
 * instead of reading them at once. A test that types first needs ShowWithKeyboard to succeed, and
 * lock keys turned on must go off again, because the tests share one keyboard.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/emulator/window_object.h"
#include "platform/afx/dialog.h"
#include "platform/hotkey.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/hotkey_windows.h"
#include "tests/support/x_clients.h"

namespace {

// Text is antialiased: dark means every channel well below the background's.
bool IsDark(unsigned pixel) { return (pixel >> 16) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 && (pixel & 0xFF) < 0x80; }

// The rightmost column with dark pixels inside the control's frame; -1 when there are none.
int TextRightEdge(GdkPixbuf* shot)
{
    int right = -1;
    // The outermost pixels are skipped because the frame's grey, 0x7A7A7A, has every channel below
    // 0x80 and would itself count as dark.
    for (int y = 1; y < gdk_pixbuf_get_height(shot) - 1; ++y) {
        for (int x = 1; x < gdk_pixbuf_get_width(shot) - 1; ++x) {
            if (IsDark(PixelAt(shot, x, y))) right = std::max(right, x);
        }
    }
    return right;
}

TEST(HotKeyControl, PaintsAWhiteFieldWithAGreyFrameAndTheCombination)
{
    HotKeyDialog dialog(IDD_LAUNCHER);
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    RECT rect{};
    GetWindowRect(dialog.m_hotKey.m_hWnd, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // Three samples on the outer ring must be grey and two just inside it white, so the frame is
    // one pixel thick at those corners.
    auto framed = [&](GdkPixbuf* shot) {
        const unsigned grey = 0x7A7A7A, white = 0xFFFFFF;
        return PixelAt(shot, 0, 0) == grey && PixelAt(shot, width - 1, height / 2) == grey &&
               PixelAt(shot, width / 2, height - 1) == grey && PixelAt(shot, 1, 1) == white &&
               PixelAt(shot, width - 2, height - 2) == white;
    };
    // Set inside the waits below, so after a wait each holds the value from the last capture that
    // had a proper frame.
    int emptyEdge = -1, fullEdge = -1;
    EXPECT_TRUE(PumpUntil([&] {
        GdkPixbuf* shot = CaptureScreen(rect);
        // The frame is tested first, so an unfinished painting leaves the edge alone. A field
        // without text gives -1 and the wait goes on.
        const bool shown = framed(shot) && (emptyEdge = TextRightEdge(shot)) > 0;
        g_object_unref(shot);
        return shown;
    })) << "a framed field showing 无";

    dialog.m_hotKey.SetHotKey(VK_HOME, HOTKEYF_CONTROL | HOTKEYF_SHIFT | HOTKEYF_EXT);
    EXPECT_TRUE(PumpUntil([&] {
        GdkPixbuf* shot = CaptureScreen(rect);
        // The old text's edge cannot pass this, so the wait ends only once the longer text has
        // been painted.
        const bool shown = framed(shot) && (fullEdge = TextRightEdge(shot)) > emptyEdge + 50;
        g_object_unref(shot);
        return shown;
    })) << "the longer text reaches "
        << fullEdge << ", the empty one " << emptyEdge;
    dialog.DestroyWindow();
}

// Turns a lock key on for as long as it lives and off after, so that no other test types with it.
class LockOn {
public:
    LockOn(Keyboard& keyboard, KeySym lock) : keyboard_(keyboard), lock_(lock) { Set(true); }
    ~LockOn() { Set(false); }
    LockOn(const LockOn&) = delete;
    LockOn& operator=(const LockOn&) = delete;

private:
    void Set(bool on)
    {
        // Each press toggles a lock, so pressing one that is already in the wanted state would
        // reverse it.
        if (keyboard_.Locked(lock_) != on) keyboard_.Press({lock_});
        // The next keys must not be typed before the lock's new state is reported.
        EXPECT_TRUE(PumpUntil([&] { return keyboard_.Locked(lock_) == on; }));
    }

    // Not owned: the keyboard must outlive this object, whose destructor types on it.
    Keyboard& keyboard_;
    KeySym lock_;
};

// Shows the dialog and waits until the X server gives it the keyboard.
bool ShowWithKeyboard(HotKeyDialog& dialog)
{
    // The dialog must already be created, as the looked-up window is used without a check. Both
    // conditions count: the top-level window must be active and the focus inside it must be on the
    // hotkey field.
    dialog.SetFocus();
    auto* window = static_cast<GtkWindow*>(core::Lookup(dialog.m_hWnd)->driverWindow);
    return PumpUntil([&] { return gtk_window_is_active(window) && GetFocus() == dialog.m_hotKey.m_hWnd; });
}

TEST(HotKeyControl, KeysPressedOnTheKeyboardArriveAsVirtualKeysWithTheirModifiers)
{
    // The low byte is the virtual key and the high byte the HOTKEYF flags: Shift 1, Control 2, Alt
    // 4, extended 8. So 0x065A is Z (0x5A) with 2 + 4, and 0x0A27 is the right arrow (0x27) with 2
    // + 8.
    const struct Case {
        const char* name;
        std::vector<KeySym> pressed;
        WORD combination;
    } cases[] = {
        {"Ctrl+Alt+Z", {XK_Control_L, XK_Alt_L, XK_z}, 0x065A},
        {"Shift+1 is the 1 key, though it types !", {XK_Shift_L, XK_1}, 0x0131},
        {"an arrow is an extended key", {XK_Control_R, XK_Right}, 0x0A27},
        {"so is the keypad's divide", {XK_Shift_L, XK_KP_Divide}, 0x096F},
        {"Ctrl+Shift+F5", {XK_Control_L, XK_Shift_L, XK_F5}, 0x0374},
    };
    HotKeyDialog dialog(IDD_LAUNCHER);
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    ASSERT_TRUE(ShowWithKeyboard(dialog));
    Keyboard keyboard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the previous combination cannot be taken for this one.
        dialog.m_hotKey.SetHotKey(0, 0);
        keyboard.Press(c.pressed);
        EXPECT_TRUE(PumpUntil([&] { return dialog.m_hotKey.GetHotKey() == c.combination; }))
            << std::hex << dialog.m_hotKey.GetHotKey();
    }
    dialog.DestroyWindow();
}

TEST(SystemHotKey, EachPressPostsItsIdWhateverTheLocksAndTheFocus)
{
    HotKeyWindow window;
    ASSERT_TRUE(RegisterHotKey(window.m_hWnd, 7, MOD_CONTROL | MOD_ALT, 'K'));
    // Our own hotkey control has the keyboard: the combination still goes to the hotkey, not into the control.
    HotKeyDialog dialog(IDD_LAUNCHER);
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    ASSERT_TRUE(ShowWithKeyboard(dialog));
    Keyboard keyboard;
    // X matches a key grab against the exact modifier state, locks included, so a grab for
    // Ctrl+Alt alone would miss the key while Caps Lock or Num Lock is on.
    const std::vector<std::vector<KeySym>> lockSets = {{}, {XK_Caps_Lock}, {XK_Num_Lock}, {XK_Caps_Lock, XK_Num_Lock}};
    for (const auto& locks : lockSets) {
        SCOPED_TRACE(locks.size() == 1 ? XKeysymToString(locks[0]) : std::to_string(locks.size()) + " locks");
        // Held by pointer because LockOn cannot be copied. The vector ends with each round, which
        // turns the locks off before the next set.
        std::vector<std::unique_ptr<LockOn>> on;
        for (KeySym lock : locks) on.push_back(std::make_unique<LockOn>(keyboard, lock));
        window.received.clear();
        keyboard.Press({XK_Control_L, XK_Alt_L, XK_k});
        ASSERT_TRUE(PumpUntil([&] { return !window.received.empty(); }));
        // The low word carries the modifiers and the high word the key: Alt 1 + Control 2 and 'K'
        // 0x4B make 0x004B0003.
        EXPECT_EQ(window.received[0], std::make_pair(WPARAM(7), MAKELPARAM(MOD_CONTROL | MOD_ALT, 'K')));
    }
    // That nothing arrived cannot be waited for, so pending events are handled first and the field
    // is read after them.
    PumpIdle();
    EXPECT_EQ(dialog.m_hotKey.GetHotKey(), 0u);
    dialog.DestroyWindow();
}

TEST(SystemHotKey, ACombinationAnotherProgramHoldsIsRefusedAndLeftWhole)
{
    HotKeyWindow window;
    OtherClient other;
    const unsigned ctrlShift = ControlMask | ShiftMask;
    ASSERT_TRUE(other.Grab(XK_F6, ctrlShift));
    // VK_F1 + 5 is F6, the key the other client has just grabbed.
    EXPECT_FALSE(RegisterHotKey(window.m_hWnd, 1, MOD_CONTROL | MOD_SHIFT, VK_F1 + 5));
    other.Ungrab(XK_F6, ctrlShift);
    EXPECT_TRUE(RegisterHotKey(window.m_hWnd, 1, MOD_CONTROL | MOD_SHIFT, VK_F1 + 5)) << "free again";

    // The other program holds only the Num Lock variant: nothing of the combination stays taken here.
    const unsigned numLock = other.NumLockMask();
    // With a zero mask the grab below would be of plain Ctrl+J, and the partial conflict would go
    // untested.
    ASSERT_NE(numLock, 0u);
    ASSERT_TRUE(other.Grab(XK_j, ControlMask | numLock));
    EXPECT_FALSE(RegisterHotKey(window.m_hWnd, 2, MOD_CONTROL, 'J'));
    // Both grabs succeed only if the refused registration gave back whatever variants it had
    // obtained before meeting the conflict.
    for (unsigned variant : {0u, unsigned(LockMask)}) EXPECT_TRUE(other.Grab(XK_j, ControlMask | variant)) << variant;
}

TEST(SystemHotKey, UnregisteringOrDestroyingTheWindowHandsTheCombinationBack)
{
    OtherClient other;
    // On the heap, so that the test can destroy the window halfway through.
    auto window = std::make_unique<HotKeyWindow>();
    ASSERT_TRUE(RegisterHotKey(window->m_hWnd, 3, MOD_ALT, VK_F1 + 8));
    ASSERT_TRUE(RegisterHotKey(window->m_hWnd, 4, MOD_SHIFT | MOD_ALT, VK_HOME));
    EXPECT_FALSE(other.Grab(XK_F9, Mod1Mask)) << "ours while registered";

    EXPECT_TRUE(UnregisterHotKey(window->m_hWnd, 3));
    EXPECT_FALSE(UnregisterHotKey(window->m_hWnd, 3)) << "no longer registered";
    EXPECT_TRUE(other.Grab(XK_F9, Mod1Mask));

    // Removing id 3 must leave id 4 of the same window registered.
    EXPECT_FALSE(other.Grab(XK_Home, ShiftMask | Mod1Mask));
    // Id 4 is never unregistered by call, so only the window's destruction can release it.
    window.reset();
    EXPECT_TRUE(other.Grab(XK_Home, ShiftMask | Mod1Mask)) << "released with its window";
}

}  // namespace
