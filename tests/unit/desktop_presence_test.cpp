// How the client's windows meet the desktop: the names task switchers list them by, and, with no window manager
// on the test display, a minimised window that still comes back.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

#include "game/game_dialog.h"
#include "game/game_visibility.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/linux/test_desktop.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/test_variables.h"

namespace {

GdkWindow* XWindowOf(HWND hwnd) { return gtk_widget_get_window(test_desktop::DesktopWindowOf(hwnd)); }

bool ShownOnScreen(HWND hwnd) { return XWindowOf(hwnd) && gdk_window_is_viewable(XWindowOf(hwnd)); }

// The name the desktop lists the window by, as the X server has it.
std::string DesktopName(HWND hwnd)
{
    guchar* data = nullptr;
    gint length = 0;
    if (!gdk_property_get(XWindowOf(hwnd), gdk_atom_intern("_NET_WM_NAME", FALSE),
                          gdk_atom_intern("UTF8_STRING", FALSE), 0, 1024, FALSE, nullptr, nullptr, &length, &data)) {
        return "";
    }
    std::string name(reinterpret_cast<char*>(data), length);
    g_free(data);
    return name;
}

const TestVariables kSite("DesktopPresence", {{"ORVEL_SITE", "http://127.0.0.1:8079"}});

class DesktopPresence : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
        ASSERT_TRUE(game.Create(IDD_GAME, nullptr));
        PumpIdle();
    }

    void TearDown() override
    {
        game.DestroyWindow();
        launcher.DestroyWindow();
    }

    CRovidUzavEvoradDlg launcher;
    CGameDialog game;
};

// The launcher and the game window carry the product's name as their text, which Windows' taskbar and Alt+Tab list
// them by, and the desktop here too. A window with text of its own is listed by it; one without any, by the
// product's name, as a desktop here needs a name where Windows would show the icon alone.
TEST_F(DesktopPresence, TheClientsWindowsAreListedByTheProductsName)
{
    HWND titled = CreateWindowExW(0, WC_DIALOG, TEXT("设置老板键"), WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 300,
                                  100, nullptr, nullptr, nullptr, nullptr);
    HWND untitled = CreateWindowExW(0, WC_DIALOG, nullptr, WS_POPUP | WS_VISIBLE, 100, 300, 300, 100, nullptr, nullptr,
                                    nullptr, nullptr);
    const struct {
        const char* label;
        HWND hwnd;
        const char* name;
        const WCHAR* text;
    } cases[] = {
        {"launcher", launcher.m_hWnd, "奥维尔", TEXT("奥维尔")},
        {"game window", game.m_hWnd, "奥维尔", TEXT("奥维尔")},
        {"a window with text", titled, "设置老板键", TEXT("设置老板键")},
        {"a window without text", untitled, "奥维尔", TEXT("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(PumpUntil([&] { return XWindowOf(c.hwnd) != nullptr; }));
        EXPECT_EQ(DesktopName(c.hwnd), c.name);
        WCHAR text[16] = TEXT("unread");
        GetWindowTextW(c.hwnd, text, 16);
        EXPECT_EQ(WString(text), c.text);
    }
    DestroyWindow(untitled);
    DestroyWindow(titled);
}

// With no window manager nothing can restore an iconified window: the game window comes back by the toggle that
// shows it, maximised as it was, and the launcher by its tray icon.
TEST_F(DesktopPresence, WithoutAWindowManagerAMinimisedWindowComesBack)
{
    ASSERT_TRUE(PumpUntil([&] { return ShownOnScreen(game.m_hWnd); }));
    SendMessageW(game.m_hWnd, WM_COMMAND, ID_GAME_MINIMIZE, 0);
    EXPECT_TRUE(PumpUntil([&] { return !ShownOnScreen(game.m_hWnd); }));
    ToggleGameWindow(game);
    ToggleGameWindow(game);
    EXPECT_TRUE(PumpUntil([&] { return ShownOnScreen(game.m_hWnd); }));
    EXPECT_FALSE(IsIconic(game.m_hWnd));
    const RECT rect = RectOf(game.m_hWnd);
    EXPECT_EQ(rect.right - rect.left, kWorkArea.right);
    EXPECT_EQ(rect.bottom - rect.top, kWorkArea.bottom);

    ASSERT_TRUE(PumpUntil([&] { return ShownOnScreen(launcher.m_hWnd); }));
    SendMessageW(launcher.m_hWnd, WM_COMMAND, ID_LAUNCHER_MINIMIZE, 0);
    EXPECT_TRUE(PumpUntil([&] { return !ShownOnScreen(launcher.m_hWnd); }));
    SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);
    EXPECT_TRUE(PumpUntil([&] { return ShownOnScreen(launcher.m_hWnd); }));
    EXPECT_FALSE(IsIconic(launcher.m_hWnd));
}

}  // namespace
