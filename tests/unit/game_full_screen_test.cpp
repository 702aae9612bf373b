// Full screen in the game window, with real keys through the X server into a real page: F11 is the window's own, an
// Esc reaches the page first and brings the window back only when the page leaves it alone, and hiding and showing
// keep the state. The window starts in its normal state here, where full screen shows in its rectangle: the test
// display has no panels, so its work area is its whole monitor.
#include <gtest/gtest.h>

#include <string>

#include "game/game_dialog.h"
#include "game/game_visibility.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"

namespace {

// Records the keys that reach the page; the second page also keeps Esc for itself, as a game's pause menu would.
constexpr char kRecordingPage[] =
    "<!doctype html><title>keys</title><script>window.keys = [];"
    "addEventListener('keydown', function (e) { keys.push(e.key); });</script>";
constexpr char kEscapeKeepingPage[] =
    "<!doctype html><title>keys</title><script>window.keys = [];"
    "addEventListener('keydown', function (e) { keys.push(e.key); if (e.key === 'Escape') e.preventDefault(); });"
    "</script>";

constexpr RECT kMonitor{0, 0, 1920, 1040};

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class GameFullScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        site.Add("/recording.html", kRecordingPage);
        site.Add("/keeps-escape.html", kEscapeKeepingPage);
        ASSERT_TRUE(game.Create(IDD_GAME, nullptr));
        PumpIdle();
        // The maximise button brings the window to its normal state.
        game.SendMessage(WM_COMMAND, ID_GAME_MAXIMIZE, 0);
        PumpIdle();
        ASSERT_FALSE(game.m_bMaximized);
        normal = RectOf(game.m_hWnd);
        ASSERT_FALSE(SameRect(normal, kMonitor));
    }

    void TearDown() override
    {
        if (game.m_hWnd) game.DestroyWindow();
        g_bGameShown = true;
    }

    void Open(const char* path)
    {
        const std::string address = site.Url(path);
        game.m_browser.Navigate(WString(address.begin(), address.end()).c_str(), nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(WaitForPage(BrowserView(game.m_browser.m_hWnd), "keys"));
        game.m_browser.SetFocus();
        PumpIdle();
    }

    // The keys the page has seen go down, as JSON.
    std::string PageKeys() { return RunScript(BrowserView(game.m_browser.m_hWnd), "return keys"); }

    bool Covers(const RECT& rect)
    {
        return PumpUntil([&] { return SameRect(RectOf(game.m_hWnd), rect) && IsWindowVisible(game.m_hWnd); });
    }

    bool PageSaw(const std::string& keys)
    {
        return PumpUntil([&] { return PageKeys() == keys; });
    }

    PageServer site;
    CGameDialog game;
    RECT normal{};
};

TEST_F(GameFullScreen, F11CoversTheMonitorAndAnEscThePageLeavesAloneComesBack)
{
    Open("/recording.html");
    Xdotool({"key", "F11"});
    ASSERT_TRUE(Covers(kMonitor));
    EXPECT_TRUE(game.m_bFullScreen);
    // The strip stays: the browser still starts below it.
    EXPECT_EQ(RectOf(game.m_browser.m_hWnd).top, 40);

    Xdotool({"key", "Escape"});
    EXPECT_TRUE(Covers(normal));
    EXPECT_FALSE(game.m_bFullScreen);
    EXPECT_TRUE(PageSaw("[\"Escape\"]")) << "the page had the Esc first; F11 never reached it";

    Xdotool({"key", "F11"});
    ASSERT_TRUE(Covers(kMonitor));
    Xdotool({"key", "F11"});
    EXPECT_TRUE(Covers(normal));
    EXPECT_EQ(PageKeys(), "[\"Escape\"]");
}

TEST_F(GameFullScreen, APageThatTakesEscKeepsTheWindowFullScreen)
{
    Open("/keeps-escape.html");
    Xdotool({"key", "F11"});
    ASSERT_TRUE(Covers(kMonitor));
    Xdotool({"key", "Escape", "Escape"});
    ASSERT_TRUE(PageSaw("[\"Escape\",\"Escape\"]"));
    PumpIdle();
    EXPECT_TRUE(SameRect(RectOf(game.m_hWnd), kMonitor));
    EXPECT_TRUE(game.m_bFullScreen);
    // F11 is the window's, whatever the page does with keys.
    Xdotool({"key", "F11"});
    EXPECT_TRUE(Covers(normal));
}

// The keyboard repeats a held key as presses with no release between: the window switches once.
TEST_F(GameFullScreen, AHeldF11SwitchesOnce)
{
    Open("/recording.html");
    Xdotool({"keydown", "F11", "keydown", "F11", "keyup", "F11"});
    ASSERT_TRUE(Covers(kMonitor));
    PumpIdle();
    EXPECT_TRUE(game.m_bFullScreen);
}

// The boss key, the hide button and the tray all toggle the same way: back in full screen as it went.
TEST_F(GameFullScreen, HiddenAndShownItComesBackFullScreenAndThenToItsNormalPlace)
{
    Open("/recording.html");
    Xdotool({"key", "F11"});
    ASSERT_TRUE(Covers(kMonitor));
    game.SendMessage(WM_COMMAND, ID_GAME_HIDE, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(game.m_hWnd); }));
    ToggleGameWindow(game);
    EXPECT_TRUE(Covers(kMonitor));
    EXPECT_TRUE(game.m_bFullScreen);
    game.m_browser.SetFocus();
    Xdotool({"key", "F11"});
    EXPECT_TRUE(Covers(normal));
}

// In full screen the strip's maximise button and double click come back from it, as F11 does; from the maximised
// state full screen comes back to the maximised one.
TEST_F(GameFullScreen, TheStripComesBackToTheStateBefore)
{
    Open("/recording.html");
    Xdotool({"key", "F11"});
    ASSERT_TRUE(Covers(kMonitor));
    SendMessageW(game.m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(600, 20));
    EXPECT_TRUE(Covers(normal));
    EXPECT_FALSE(game.m_bMaximized);

    game.SendMessage(WM_COMMAND, ID_GAME_MAXIMIZE, 0);
    ASSERT_TRUE(Covers(kWorkArea));
    game.m_browser.SetFocus();
    Xdotool({"key", "F11"});
    ASSERT_TRUE(PumpUntil([&] { return game.m_bFullScreen; }));
    EXPECT_TRUE(Covers(kMonitor));
    game.SendMessage(WM_COMMAND, ID_GAME_MAXIMIZE, 0);
    EXPECT_FALSE(game.m_bFullScreen);
    EXPECT_TRUE(game.m_bMaximized);
    EXPECT_TRUE(Covers(kWorkArea));
}

}  // namespace
