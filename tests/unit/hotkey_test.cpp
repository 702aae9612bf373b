#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/driver.h"
#include "platform/core/window_object.h"
#include "platform/dialog.h"
#include "platform/hotkey.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/typed_keys.h"
#include "tests/support/x_clients.h"

namespace {

constexpr int IDC_KEY_FIELD = 1101;
constexpr int IDC_LABEL = 1102;
constexpr int IDC_DISABLED = 1103;
constexpr int IDC_APPLY = 1104;

constexpr WPARAM VK_F5 = VK_F1 + 4;

// A dialog holding a bordered hotkey control with the focus, a label, a disabled button and a button, bound to
// the class library's wrapper as a client binds it.
class HotKeyDialog : public CDialog {
public:
    HotKeyDialog() : CDialog(IDD_LAUNCHER) {}

    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

    CHotKeyCtrl m_hotKey;
    std::function<void(HotKeyDialog&)> onInit;

protected:
    void DoDataExchange() override { DDX_Control(*this, IDC_KEY_FIELD, m_hotKey); }

    BOOL OnInitDialog() override
    {
        const DWORD child = WS_CHILD | WS_VISIBLE;
        CreateWindowExW(0, HOTKEY_CLASS, u"", child | WS_TABSTOP | WS_BORDER, 20, 20, 200, 24, m_hWnd, IDC_KEY_FIELD);
        CreateWindowExW(0, WC_STATIC, u"老板键", child, 20, 60, 80, 20, m_hWnd, IDC_LABEL);
        CreateWindowExW(0, WC_BUTTON, u"清除", child | WS_TABSTOP | WS_DISABLED, 20, 90, 80, 24, m_hWnd, IDC_DISABLED);
        CreateWindowExW(0, WC_BUTTON, u"应用", child | WS_TABSTOP, 120, 90, 80, 24, m_hWnd, IDC_APPLY);
        CDialog::OnInitDialog();
        m_hotKey.SetFocus();
        if (onInit) onInit(*this);
        return FALSE;
    }
};

std::u16string TextOf(HWND hwnd)
{
    WCHAR buffer[64];
    const int length = GetWindowTextW(hwnd, buffer, 64);
    return {buffer, buffer + length};
}

void Type(HWND topLevel, const std::vector<Stroke>& keys)
{
    TypeKeys(topLevel, keys);
    PumpIdle();
}

TEST(HotKeyControl, TypedCombinationReplacesTheOneShown)
{
    constexpr WORD kCtrlAltZ = MAKEWORD('Z', HOTKEYF_CONTROL | HOTKEYF_ALT);
    const struct Case {
        const char* name;
        WORD before;
        std::vector<Stroke> typed;
        WORD after;
        std::u16string shown;
    } cases[] = {
        {"Ctrl+Alt+Z", 0, {{VK_CONTROL}, {VK_MENU}, {'Z'}}, 0x065A, u"Ctrl + Alt + Z"},
        {"Shift+F5", 0, {{VK_SHIFT}, {VK_F5}}, 0x0174, u"Shift + F5"},
        {"modifiers in Windows' order",
         0,
         {{VK_MENU}, {VK_SHIFT}, {VK_CONTROL}, {'K'}},
         0x074B,
         u"Ctrl + Shift + Alt + K"},
        {"Shift+1 keeps the digit", 0, {{VK_SHIFT}, {'1'}}, 0x0131, u"Shift + 1"},
        {"extended arrow", 0, {{VK_CONTROL}, {VK_SHIFT}, {VK_HOME, true}}, 0x0B24, u"Ctrl + Shift + Home"},
        {"keypad divide", 0, {{VK_DIVIDE, true}}, 0x086F, u"Num /"},
        {"a new one replaces the old", kCtrlAltZ, {{VK_SHIFT}, {VK_F5}}, 0x0174, u"Shift + F5"},
        {"Backspace clears", kCtrlAltZ, {{VK_BACK}}, 0, u"无"},
        {"Ctrl+Backspace clears", kCtrlAltZ, {{VK_CONTROL}, {VK_BACK}}, 0, u"无"},
        {"Delete clears", kCtrlAltZ, {{VK_DELETE, true}}, 0, u"无"},
        {"Ctrl+Delete is a combination", 0, {{VK_CONTROL}, {VK_DELETE, true}}, 0x0A2E, u"Ctrl + Delete"},
        {"modifiers alone change nothing", kCtrlAltZ, {{VK_SHIFT}, {VK_MENU}}, kCtrlAltZ, u"Ctrl + Alt + Z"},
    };
    HotKeyDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.m_hotKey.SetHotKey(LOBYTE(c.before), HIBYTE(c.before));
        Type(dialog.m_hWnd, c.typed);
        EXPECT_EQ(dialog.m_hotKey.GetHotKey(), c.after);
        EXPECT_EQ(TextOf(dialog.m_hotKey.m_hWnd), c.shown);
    }
    WORD vk = 0, modifiers = 0;
    dialog.m_hotKey.GetHotKey(vk, modifiers);
    EXPECT_EQ(std::make_pair(vk, modifiers), std::make_pair(WORD('Z'), WORD(HOTKEYF_CONTROL | HOTKEYF_ALT)));
    dialog.DestroyWindow();
}

TEST(HotKeyControl, HeldModifiersShowUntilReleasedOrAKeyCompletesThem)
{
    HotKeyDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    HWND control = dialog.m_hotKey.m_hWnd;
    EXPECT_EQ(TextOf(control), u"无");
    dialog.m_hotKey.SetHotKey(VK_F5, HOTKEYF_SHIFT);
    auto key = [&](UINT message, WPARAM vk, BYTE held) {
        core::DeliverKey(dialog.m_hWnd, {message, vk, held});
        PumpIdle();
    };

    key(WM_KEYDOWN, VK_CONTROL, 0);
    key(WM_KEYDOWN, VK_MENU, core::kControlDown);
    EXPECT_EQ(TextOf(control), u"Ctrl + Alt + ");
    key(WM_KEYUP, VK_CONTROL, core::kControlDown | core::kAltDown);
    EXPECT_EQ(TextOf(control), u"Alt + ");
    key(WM_KEYUP, VK_MENU, core::kAltDown);
    EXPECT_EQ(TextOf(control), u"Shift + F5") << "released without a key";
    EXPECT_EQ(dialog.m_hotKey.GetHotKey(), 0x0174u);

    // Once a key completes the combination, letting go of the modifiers keeps it.
    key(WM_KEYDOWN, VK_CONTROL, 0);
    key(WM_KEYDOWN, 'Q', core::kControlDown);
    key(WM_KEYUP, 'Q', core::kControlDown);
    key(WM_KEYUP, VK_CONTROL, core::kControlDown);
    EXPECT_EQ(TextOf(control), u"Ctrl + Q");

    // Modifiers still down when the focus moves on are no longer shown.
    key(WM_KEYDOWN, VK_SHIFT, 0);
    EXPECT_EQ(TextOf(control), u"Shift + ");
    SetFocus(dialog.Item(IDC_APPLY));
    EXPECT_EQ(TextOf(control), u"Ctrl + Q");
    dialog.DestroyWindow();
}

// Text is antialiased: dark means every channel well below the background's.
bool IsDark(unsigned pixel) { return (pixel >> 16) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 && (pixel & 0xFF) < 0x80; }

// The rightmost column with dark pixels inside the control's frame; -1 when there are none.
int TextRightEdge(GdkPixbuf* shot)
{
    int right = -1;
    for (int y = 1; y < gdk_pixbuf_get_height(shot) - 1; ++y) {
        for (int x = 1; x < gdk_pixbuf_get_width(shot) - 1; ++x) {
            if (IsDark(PixelAt(shot, x, y))) right = std::max(right, x);
        }
    }
    return right;
}

TEST(HotKeyControl, PaintsAWhiteFieldWithAGreyFrameAndTheCombination)
{
    HotKeyDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    RECT rect;
    GetWindowRect(dialog.m_hotKey.m_hWnd, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    auto framed = [&](GdkPixbuf* shot) {
        const unsigned grey = 0x7A7A7A, white = 0xFFFFFF;
        return PixelAt(shot, 0, 0) == grey && PixelAt(shot, width - 1, height / 2) == grey &&
               PixelAt(shot, width / 2, height - 1) == grey && PixelAt(shot, 1, 1) == white &&
               PixelAt(shot, width - 2, height - 2) == white;
    };
    int emptyEdge = -1, fullEdge = -1;
    EXPECT_TRUE(PumpUntil([&] {
        GdkPixbuf* shot = CaptureScreen(rect);
        const bool shown = framed(shot) && (emptyEdge = TextRightEdge(shot)) > 0;
        g_object_unref(shot);
        return shown;
    })) << "a framed field showing 无";

    dialog.m_hotKey.SetHotKey(VK_HOME, HOTKEYF_CONTROL | HOTKEYF_SHIFT | HOTKEYF_EXT);
    EXPECT_TRUE(PumpUntil([&] {
        GdkPixbuf* shot = CaptureScreen(rect);
        const bool shown = framed(shot) && (fullEdge = TextRightEdge(shot)) > emptyEdge + 50;
        g_object_unref(shot);
        return shown;
    })) << "the longer text reaches "
        << fullEdge << ", the empty one " << emptyEdge;
    dialog.DestroyWindow();
}

TEST(HotKeyDialog, TabAndShiftTabMoveAlongTheEnabledTabStopsAndAClickFocusesTheControl)
{
    HotKeyDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    const HWND control = dialog.m_hotKey.m_hWnd, apply = dialog.Item(IDC_APPLY);
    ASSERT_EQ(GetFocus(), control);
    // The label takes no tab stop and the disabled button is passed over; the ends wrap around.
    const struct Case {
        std::vector<Stroke> typed;
        HWND focus;
    } cases[] = {
        {{{VK_TAB}}, apply},
        {{{VK_TAB}}, control},
        {{{VK_SHIFT}, {VK_TAB}}, apply},
        {{{VK_SHIFT}, {VK_TAB}}, control},
    };
    for (const Case& c : cases) {
        Type(dialog.m_hWnd, c.typed);
        EXPECT_EQ(GetFocus(), c.focus);
    }
    EXPECT_EQ(dialog.m_hotKey.GetHotKey(), 0u) << "Tab is no combination";

    SetFocus(apply);
    RECT rect;
    GetWindowRect(control, &rect);
    POINT inside{rect.left + 5, rect.top + 5};
    ScreenToClient(dialog.m_hWnd, &inside);
    core::DeliverPointer(dialog.m_hWnd, core::PointerAction::Press, 1, inside, MK_LBUTTON);
    core::DeliverPointer(dialog.m_hWnd, core::PointerAction::Release, 1, inside, 0);
    PumpIdle();
    EXPECT_EQ(GetFocus(), control);
    dialog.DestroyWindow();
}

TEST(HotKeyDialog, EnterAndEscapeInTheControlEndTheModalDialog)
{
    for (const auto& [key, result] : {std::pair{VK_RETURN, IDOK}, std::pair{VK_ESCAPE, IDCANCEL}}) {
        HotKeyDialog dialog;
        dialog.onInit = [key](HotKeyDialog& d) { Type(d.m_hWnd, {{key}}); };
        // Should the key not end it, the dialog ends anyway after a while, so that the failure shows.
        const guint guard = g_timeout_add_seconds(
            10,
            [](gpointer d) {
                static_cast<HotKeyDialog*>(d)->EndDialog(-2);
                return G_SOURCE_REMOVE;
            },
            &dialog);
        EXPECT_EQ(dialog.DoModal(), result);
        g_source_remove(guard);
    }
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
        if (keyboard_.Locked(lock_) != on) keyboard_.Press({lock_});
        EXPECT_TRUE(PumpUntil([&] { return keyboard_.Locked(lock_) == on; }));
    }

    Keyboard& keyboard_;
    KeySym lock_;
};

// Shows the dialog and waits until the X server gives it the keyboard.
bool ShowWithKeyboard(HotKeyDialog& dialog)
{
    dialog.SetFocus();
    auto* window = static_cast<GtkWindow*>(core::Lookup(dialog.m_hWnd)->driverWindow);
    return PumpUntil([&] { return gtk_window_is_active(window) && GetFocus() == dialog.m_hotKey.m_hWnd; });
}

TEST(HotKeyControl, KeysPressedOnTheKeyboardArriveAsVirtualKeysWithTheirModifiers)
{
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
    HotKeyDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    ASSERT_TRUE(ShowWithKeyboard(dialog));
    Keyboard keyboard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.m_hotKey.SetHotKey(0, 0);
        keyboard.Press(c.pressed);
        EXPECT_TRUE(PumpUntil([&] { return dialog.m_hotKey.GetHotKey() == c.combination; }))
            << std::hex << dialog.m_hotKey.GetHotKey();
    }
    dialog.DestroyWindow();
}

// A window that records the hotkey messages it receives: wParam and lParam.
class HotKeyWindow : public CWnd {
public:
    HotKeyWindow() { CreateEx(0, u"", u"", WS_POPUP, {0, 0, 10, 10}, nullptr, 0); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HOTKEY) received.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<std::pair<WPARAM, LPARAM>> received;
};

TEST(SystemHotKey, EachPressPostsItsIdWhateverTheLocksAndTheFocus)
{
    HotKeyWindow window;
    ASSERT_TRUE(RegisterHotKey(window.m_hWnd, 7, MOD_CONTROL | MOD_ALT, 'K'));
    // Our own hotkey control has the keyboard: the combination still goes to the hotkey, not into the control.
    HotKeyDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LAUNCHER));
    ASSERT_TRUE(ShowWithKeyboard(dialog));
    Keyboard keyboard;
    const std::vector<std::vector<KeySym>> lockSets = {{}, {XK_Caps_Lock}, {XK_Num_Lock}, {XK_Caps_Lock, XK_Num_Lock}};
    for (const auto& locks : lockSets) {
        SCOPED_TRACE(locks.size() == 1 ? XKeysymToString(locks[0]) : std::to_string(locks.size()) + " locks");
        std::vector<std::unique_ptr<LockOn>> on;
        for (KeySym lock : locks) on.push_back(std::make_unique<LockOn>(keyboard, lock));
        window.received.clear();
        keyboard.Press({XK_Control_L, XK_Alt_L, XK_k});
        ASSERT_TRUE(PumpUntil([&] { return !window.received.empty(); }));
        EXPECT_EQ(window.received[0], std::make_pair(WPARAM(7), MAKELPARAM(MOD_CONTROL | MOD_ALT, 'K')));
    }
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
    EXPECT_FALSE(RegisterHotKey(window.m_hWnd, 1, MOD_CONTROL | MOD_SHIFT, VK_F1 + 5));
    other.Ungrab(XK_F6, ctrlShift);
    EXPECT_TRUE(RegisterHotKey(window.m_hWnd, 1, MOD_CONTROL | MOD_SHIFT, VK_F1 + 5)) << "free again";

    // The other program holds only the Num Lock variant: nothing of the combination stays taken here.
    const unsigned numLock = other.NumLockMask();
    ASSERT_NE(numLock, 0u);
    ASSERT_TRUE(other.Grab(XK_j, ControlMask | numLock));
    EXPECT_FALSE(RegisterHotKey(window.m_hWnd, 2, MOD_CONTROL, 'J'));
    for (unsigned variant : {0u, unsigned(LockMask)}) EXPECT_TRUE(other.Grab(XK_j, ControlMask | variant)) << variant;
}

TEST(SystemHotKey, UnregisteringOrDestroyingTheWindowHandsTheCombinationBack)
{
    OtherClient other;
    auto window = std::make_unique<HotKeyWindow>();
    ASSERT_TRUE(RegisterHotKey(window->m_hWnd, 3, MOD_ALT, VK_F1 + 8));
    ASSERT_TRUE(RegisterHotKey(window->m_hWnd, 4, MOD_SHIFT | MOD_ALT, VK_HOME));
    EXPECT_FALSE(other.Grab(XK_F9, Mod1Mask)) << "ours while registered";

    EXPECT_TRUE(UnregisterHotKey(window->m_hWnd, 3));
    EXPECT_FALSE(UnregisterHotKey(window->m_hWnd, 3)) << "no longer registered";
    EXPECT_TRUE(other.Grab(XK_F9, Mod1Mask));

    EXPECT_FALSE(other.Grab(XK_Home, ShiftMask | Mod1Mask));
    window.reset();
    EXPECT_TRUE(other.Grab(XK_Home, ShiftMask | Mod1Mask)) << "released with its window";
}

TEST(SystemHotKey, AnIdOrACombinationIsTakenOnce)
{
    HotKeyWindow first, second;
    ASSERT_TRUE(RegisterHotKey(first.m_hWnd, 1, MOD_CONTROL | MOD_ALT, 'M'));
    EXPECT_FALSE(RegisterHotKey(first.m_hWnd, 1, MOD_CONTROL | MOD_ALT, 'N')) << "the window has id 1";
    EXPECT_FALSE(RegisterHotKey(second.m_hWnd, 1, MOD_CONTROL | MOD_ALT, 'M')) << "this program has the combination";
    EXPECT_TRUE(RegisterHotKey(second.m_hWnd, 1, MOD_CONTROL | MOD_ALT, 'N')) << "ids belong to their window";
    EXPECT_FALSE(RegisterHotKey(nullptr, 2, MOD_CONTROL, 'M'));
}

}  // namespace
