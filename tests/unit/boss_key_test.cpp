#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "game/game_dialog.h"
#include "game/game_visibility.h"
#include "platform/linux/test_desktop.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "setup/settings_store.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/message_log.h"
#include "tests/support/test_variables.h"
#include "tests/support/typed_keys.h"
#include "tests/support/x_clients.h"

// X's headers come last: they define macros such as None and Status.
#include <gdk/gdkx.h>

namespace {

constexpr unsigned kCtrlAlt = ControlMask | Mod1Mask;
constexpr DWORD kCtrlAltZ = 0x065A;
constexpr DWORD kCtrlAltX = 0x0658;

// The boss key dialog, once it is open: the window holding the key field.
HWND OpenBossKeyDialog()
{
    HWND focus = GetFocus();
    HWND dialog = focus ? GetParent(focus) : nullptr;
    return dialog && GetDlgItem(dialog, IDC_HOTKEY) ? dialog : nullptr;
}

// What the player does in the dialog once it is up; runs from the dialog's own message loop.
void InDialog(std::function<void(HWND dialog, HWND field)> act)
{
    g_timeout_add(
        20,
        [](gpointer data) -> gboolean {
            HWND dialog = OpenBossKeyDialog();
            if (!dialog) return G_SOURCE_CONTINUE;
            auto* action = static_cast<std::function<void(HWND, HWND)>*>(data);
            (*action)(dialog, GetDlgItem(dialog, IDC_HOTKEY));
            delete action;
            return G_SOURCE_REMOVE;
        },
        new std::function<void(HWND, HWND)>(std::move(act)));
}

void Report(HWND topLevel, UINT message, WPARAM vk, BYTE held, bool extended)
{
    test_desktop::DeliverKey(topLevel, {message, vk, held, extended});
}

// Puts the focus in the key field, types a combination as the desktop reports keys, and confirms with Enter.
void TypeAndConfirm(HWND dialog, HWND field, const std::vector<Stroke>& keys)
{
    SetFocus(field);
    TypeKeys(dialog, keys, {Report, test_desktop::ModifierBit});
    test_desktop::DeliverKey(dialog, {WM_KEYDOWN, VK_RETURN, 0, false});
}

WString TextOf(HWND hwnd)
{
    WCHAR text[64] = {};
    GetWindowTextW(hwnd, text, 64);
    return text;
}

// The presses of a key that reach the root window, the server's repeats included, and whether it was let go: seen
// before the boss key's own filter, which the game window's registration adds after this one.
class RootKeyWatch {
public:
    explicit RootKeyWatch(KeySym key) : keycode_(XKeysymToKeycode(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), key))
    {
        gdk_window_add_filter(gdk_get_default_root_window(), Watch, this);
    }
    ~RootKeyWatch() { gdk_window_remove_filter(gdk_get_default_root_window(), Watch, this); }
    RootKeyWatch(const RootKeyWatch&) = delete;
    RootKeyWatch& operator=(const RootKeyWatch&) = delete;

    int presses = 0;
    bool released = false;

private:
    static GdkFilterReturn Watch(GdkXEvent* xevent, GdkEvent*, gpointer data)
    {
        auto* self = static_cast<RootKeyWatch*>(data);
        const auto* event = static_cast<const XEvent*>(xevent);
        if ((event->type == KeyPress || event->type == KeyRelease) && event->xkey.keycode == self->keycode_) {
            self->presses += event->type == KeyPress;
            self->released = event->type == KeyRelease;
        }
        return GDK_FILTER_CONTINUE;
    }

    KeyCode keycode_;
};

class BossKey : public ::testing::Test {
protected:
    void Open()
    {
        ASSERT_TRUE(game.Create(IDD_GAME, nullptr));
        PumpIdle();
    }

    void TearDown() override
    {
        if (game.m_hWnd) game.DestroyWindow();
    }

    // Presses the game window's boss key button, as the player clicks it.
    void ClickBossKeyButton()
    {
        HWND button = GetDlgItem(game.m_hWnd, ID_GAME_BOSS_KEY);
        RECT rect{};
        GetWindowRect(button, &rect);
        POINT pt{rect.left + 5, rect.top + 5};
        ScreenToClient(game.m_hWnd, &pt);
        test_desktop::DeliverPointer(game.m_hWnd, test_desktop::PointerAction::Move, 0, pt, 0);
        test_desktop::DeliverPointer(game.m_hWnd, test_desktop::PointerAction::Press, 1, pt, MK_LBUTTON);
        test_desktop::DeliverPointer(game.m_hWnd, test_desktop::PointerAction::Release, 1, pt, 0);
        PumpIdle();
    }

    bool Shown() const { return IsWindowVisible(game.m_hWnd) != FALSE; }

    CGameDialog game;
    Keyboard keyboard;
    OtherClient other;
};

TEST_F(BossKey, WithNoStoredKeyNoneIsRegisteredAndTheDialogOpensEmptyAndCancelChangesNothing)
{
    ASSERT_TRUE(CreateSettingsKey());
    Open();
    EXPECT_FALSE(game.m_bHotkeyRegistered);
    DWORD shown = 1;
    WString text;
    InDialog([&](HWND dialog, HWND field) {
        shown = static_cast<DWORD>(SendMessageW(field, HKM_GETHOTKEY, 0, 0));
        text = TextOf(field);
        EXPECT_EQ(TextOf(dialog), TEXT("设置老板键"));
        test_desktop::DeliverKey(dialog, {WM_KEYDOWN, VK_ESCAPE, 0, false});
    });
    ClickBossKeyButton();
    EXPECT_EQ(shown, 0u);
    EXPECT_EQ(text, TEXT("无"));
    EXPECT_FALSE(game.m_bHotkeyRegistered);
    SettingsKey key;
    ASSERT_TRUE(key.Open(kSettingsKeyPath));
    EXPECT_EQ(RegQueryValueExW(key.Handle(), TEXT("hotkey"), nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
}

TEST_F(BossKey, TheStoredKeyHidesAndShowsTheGameWindowFromTheKeyboard)
{
    ASSERT_TRUE(CreateSettingsKey());
    ASSERT_TRUE(WriteHotkey(kCtrlAltZ));
    Open();
    EXPECT_TRUE(game.m_bHotkeyRegistered);
    EXPECT_FALSE(other.Grab(XK_z, kCtrlAlt));
    keyboard.Press({XK_Control_L, XK_Alt_L, XK_z});
    ASSERT_TRUE(PumpUntil([&] { return !Shown(); }));
    EXPECT_FALSE(g_bGameShown);
    keyboard.Press({XK_Control_L, XK_Alt_L, XK_z});
    ASSERT_TRUE(PumpUntil([&] { return Shown(); }));
    RECT rect{};
    game.GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 1920);
    EXPECT_EQ(rect.bottom - rect.top, 1040);
    // Another hotkey id is no boss key.
    SendMessageW(game.m_hWnd, WM_HOTKEY, 7, 0);
    EXPECT_TRUE(Shown());
}

// Held down, the combination repeats at the keyboard's rate: the game window hears it once and is hidden, not
// flickering between hidden and shown.
TEST_F(BossKey, HeldDownTheKeyHidesTheGameWindowOnce)
{
    ASSERT_TRUE(CreateSettingsKey());
    ASSERT_TRUE(WriteHotkey(kCtrlAltZ));
    RootKeyWatch z(XK_z);
    MessageLog log({WM_HOTKEY});
    Logged<CGameDialog> held;
    held.m_pLog = &log;
    held.m_name = "game";
    ASSERT_TRUE(held.Create(IDD_GAME, nullptr));
    PumpIdle();
    keyboard.RepeatHeldKeys();
    keyboard.Hold({XK_Control_L, XK_Alt_L, XK_z});
    const bool repeated = PumpUntil([&] { return z.presses >= 3; });
    keyboard.Release({XK_Control_L, XK_Alt_L, XK_z});
    ASSERT_TRUE(repeated) << "the server repeats a held key";
    ASSERT_TRUE(PumpUntil([&] { return z.released; }));
    PumpIdle();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"game WM_HOTKEY"});
    EXPECT_FALSE(IsWindowVisible(held.m_hWnd));
    held.DestroyWindow();
}

TEST_F(BossKey, ANewKeyIsStoredAndRegisteredAndTheOldOneReleased)
{
    ASSERT_TRUE(CreateSettingsKey());
    ASSERT_TRUE(WriteHotkey(kCtrlAltZ));
    Open();
    InDialog([](HWND dialog, HWND field) {
        EXPECT_EQ(TextOf(field), TEXT("Ctrl + Alt + Z"));
        TypeAndConfirm(dialog, field, {{VK_CONTROL}, {VK_MENU}, {'X'}});
    });
    ClickBossKeyButton();
    EXPECT_EQ(ReadHotkey(), kCtrlAltX);
    EXPECT_TRUE(game.m_bHotkeyRegistered);
    EXPECT_TRUE(other.Grab(XK_z, kCtrlAlt));
    other.Ungrab(XK_z, kCtrlAlt);
    EXPECT_FALSE(other.Grab(XK_x, kCtrlAlt));
}

TEST_F(BossKey, ClearingTheFieldStoresZeroAndLeavesNoBossKey)
{
    ASSERT_TRUE(CreateSettingsKey());
    ASSERT_TRUE(WriteHotkey(kCtrlAltZ));
    Open();
    InDialog([](HWND dialog, HWND field) { TypeAndConfirm(dialog, field, {{VK_BACK}}); });
    ClickBossKeyButton();
    SettingsKey key;
    ASSERT_TRUE(key.Open(kSettingsKeyPath));
    DWORD stored = 1, size = sizeof(stored);
    ASSERT_EQ(RegQueryValueExW(key.Handle(), TEXT("hotkey"), nullptr, nullptr, reinterpret_cast<BYTE*>(&stored), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(stored, 0u);
    EXPECT_FALSE(game.m_bHotkeyRegistered);
    EXPECT_TRUE(other.Grab(XK_z, kCtrlAlt));
    other.Ungrab(XK_z, kCtrlAlt);
}

// Plain A would take the letter from every program: the player is told, and the boss key stays as it was.
TEST_F(BossKey, AKeyWithoutAModifierChangesNothingAndThePlayerIsTold)
{
    ASSERT_TRUE(CreateSettingsKey());
    ASSERT_TRUE(WriteHotkey(kCtrlAltZ));
    Open();
    ShownMessageBox box;
    InDialog([&](HWND dialog, HWND field) {
        AnswerMessageBox(GDK_KEY_Return, &box);
        TypeAndConfirm(dialog, field, {{'A'}});
    });
    ClickBossKeyButton();
    EXPECT_NE(box.text.find("Ctrl、Alt 或 Shift"), std::string::npos) << box.text;
    EXPECT_EQ(ReadHotkey(), kCtrlAltZ);
    EXPECT_TRUE(game.m_bHotkeyRegistered);
    EXPECT_FALSE(other.Grab(XK_z, kCtrlAlt));
    EXPECT_TRUE(other.Grab(XK_a, 0));
    other.Ungrab(XK_a, 0);
}

TEST_F(BossKey, AKeyAnotherProgramHoldsIsStoredAndThePlayerIsTold)
{
    ASSERT_TRUE(CreateSettingsKey());
    Open();
    ASSERT_TRUE(other.Grab(XK_x, kCtrlAlt));
    ShownMessageBox box;
    InDialog([&](HWND dialog, HWND field) {
        AnswerMessageBox(GDK_KEY_Return, &box);
        TypeAndConfirm(dialog, field, {{VK_CONTROL}, {VK_MENU}, {'X'}});
    });
    ClickBossKeyButton();
    EXPECT_NE(box.text.find("占用"), std::string::npos) << box.text;
    EXPECT_EQ(ReadHotkey(), kCtrlAltX);
    EXPECT_FALSE(game.m_bHotkeyRegistered);
    other.Ungrab(XK_x, kCtrlAlt);
}

TEST_F(BossKey, AKeyThatCannotBeStoredWorksForThisRunAndThePlayerIsTold)
{
    Open();  // no settings key: nothing can be stored
    ShownMessageBox box;
    InDialog([&](HWND dialog, HWND field) {
        AnswerMessageBox(GDK_KEY_Return, &box);
        TypeAndConfirm(dialog, field, {{VK_CONTROL}, {VK_MENU}, {'X'}});
    });
    ClickBossKeyButton();
    EXPECT_NE(box.text.find("无法保存"), std::string::npos) << box.text;
    EXPECT_EQ(ReadHotkey(), 0u);
    EXPECT_TRUE(game.m_bHotkeyRegistered);
    EXPECT_FALSE(other.Grab(XK_x, kCtrlAlt));
}

const TestVariables kWaylandWithoutPortal("BossKey.AWaylandSessionWithoutAPortalHasNoBossKeyAndThePlayerIsTold",
                                          [](const std::string& home) {
                                              return Variables{{"XDG_SESSION_TYPE", "wayland"},
                                                               {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus"}};
                                          });

// Under Wayland an X grab would see the key only in the client's own windows; with no portal to bind it through,
// there is no boss key, and the player is told so.
TEST_F(BossKey, AWaylandSessionWithoutAPortalHasNoBossKeyAndThePlayerIsTold)
{
    ASSERT_TRUE(CreateSettingsKey());
    ASSERT_TRUE(WriteHotkey(kCtrlAltZ));
    Open();
    EXPECT_FALSE(game.m_bHotkeyRegistered);
    ShownMessageBox box;
    InDialog([&](HWND dialog, HWND field) {
        AnswerMessageBox(GDK_KEY_Return, &box);
        TypeAndConfirm(dialog, field, {{VK_CONTROL}, {VK_MENU}, {'X'}});
    });
    ClickBossKeyButton();
    EXPECT_EQ(box.text, "这个桌面不支持全局快捷键，老板键现在不起作用。");
    EXPECT_EQ(ReadHotkey(), kCtrlAltX);
    EXPECT_FALSE(game.m_bHotkeyRegistered);
    EXPECT_TRUE(other.Grab(XK_x, kCtrlAlt));
    other.Ungrab(XK_x, kCtrlAlt);
}

}  // namespace
