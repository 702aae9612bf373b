// The tray icon's menu, opened by the icon's right click as the taskbar reports it, and chosen in as a player would.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "game/game_dialog.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/ours/sound.h"
#include "res/resource_ids.h"
#include "setup/settings_store.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/menu_choice.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/test_variables.h"
#include "tests/support/web_page.h"

namespace {

const TestVariables kSite("TrayMenu", {{"ORVEL_SITE", "http://127.0.0.1:8079"}});

// The stored mute choice as the registry holds it; -1 when none is stored.
long StoredMute()
{
    SettingsKey key;
    DWORD value = 0, size = sizeof(value), type = REG_NONE;
    if (!key.Open(kSettingsKeyPath) ||
        RegQueryValueExW(key.Handle(), TEXT("muted"), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS) {
        return -1;
    }
    return type == REG_DWORD ? static_cast<long>(value) : -2;
}

class TrayMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
        PumpIdle();
    }

    void TearDown() override
    {
        if (launcher.m_hWnd) launcher.DestroyWindow();
    }

    // The login has handed off to a game window.
    CGameDialog* OpenGame()
    {
        auto* game = new CGameDialog;
        EXPECT_TRUE(game->Create(IDD_GAME, nullptr));
        launcher.m_pGameDlg = game;
        game->KeepIn(launcher.m_pGameDlg);
        PumpIdle();
        return game;
    }

    // Right-clicks the tray icon and clicks the item with the label in the menu that opens; returns what the menu
    // showed.
    std::vector<ShownMenuItem> Choose(const std::string& label)
    {
        std::vector<ShownMenuItem> shown;
        ChooseInMenu(label, &shown);
        SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_RBUTTONDOWN);
        SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_RBUTTONUP);
        PumpIdle();
        return shown;
    }

    CRovidUzavEvoradDlg launcher;
};

TEST_F(TrayMenu, BeforeTheGameItsItemsAreGreyedAndExitAsksTheLaunchersQuestion)
{
    const std::vector<ShownMenuItem> expected{
        {"显示游戏", false}, {"静音", true}, {"老板键设置", false}, {"退出", true}};
    EXPECT_EQ(Choose("显示游戏"), expected);
    EXPECT_EQ(Choose("老板键设置"), expected);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
    EXPECT_EQ(OpenMessageBox(), nullptr);

    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Escape, &box);
    Choose("退出");
    EXPECT_EQ(box.caption, "登录器");
    EXPECT_EQ(box.text, "你确定要退出微端？");
    EXPECT_FALSE(QuitWaiting());

    AnswerMessageBox(GDK_KEY_Return, &box);
    Choose("退出");
    EXPECT_TRUE(QuitWaiting());
}

TEST_F(TrayMenu, ItsToggleHidesAndShowsTheGameWindowAlongWithTheLeftClick)
{
    CGameDialog* game = OpenGame();
    ASSERT_TRUE(IsWindowVisible(game->m_hWnd));
    EXPECT_EQ(Choose("隐藏游戏").front(), (ShownMenuItem{"隐藏游戏", true}));
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    EXPECT_EQ(Choose("显示游戏").front(), (ShownMenuItem{"显示游戏", true}));
    EXPECT_TRUE(IsWindowVisible(game->m_hWnd));
    // The left click toggles the same state: the menu then offers to show the window again.
    SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    EXPECT_EQ(Choose("").front().label, "显示游戏");
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    game->DestroyWindow();
    delete game;
}

TEST_F(TrayMenu, ExitAsksTheGameWindowsQuestionAndYesEndsTheGame)
{
    OpenGame();
    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Escape, &box);
    Choose("退出");
    EXPECT_EQ(box.text, "此操作将退出游戏，确定此次操作？");
    ASSERT_NE(launcher.m_pGameDlg, nullptr);
    EXPECT_FALSE(QuitWaiting());

    AnswerMessageBox(GDK_KEY_Return, &box);
    Choose("退出");
    EXPECT_EQ(launcher.m_pGameDlg, nullptr);
    EXPECT_TRUE(QuitWaiting());
}

TEST_F(TrayMenu, BossKeySettingsOpensTheBossKeyDialog)
{
    ASSERT_TRUE(CreateSettingsKey());
    CGameDialog* game = OpenGame();
    WString title;
    g_timeout_add(
        20,
        [](gpointer data) -> gboolean {
            HWND focus = GetFocus();
            HWND dialog = focus ? GetParent(focus) : nullptr;
            if (!dialog || !GetDlgItem(dialog, IDC_HOTKEY)) return G_SOURCE_CONTINUE;
            WCHAR text[32] = {};
            GetWindowTextW(dialog, text, 32);
            *static_cast<WString*>(data) = text;
            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            return G_SOURCE_REMOVE;
        },
        &title);
    Choose("老板键设置");
    EXPECT_EQ(title, TEXT("设置老板键"));
    game->DestroyWindow();
    delete game;
}

TEST_F(TrayMenu, MuteSilencesTheLoginAndGamePagesAndIsKept)
{
    WebKitWebView* login = BrowserView(launcher.m_browserDlg.m_browser.m_hWnd);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(Choose("静音")[1], (ShownMenuItem{"静音", true}));
    EXPECT_TRUE(webkit_web_view_get_is_muted(login));
    EXPECT_EQ(StoredMute(), 1);
    // The game window's page, opened after the choice, is silent from its start.
    CGameDialog* game = OpenGame();
    WebKitWebView* gamePage = BrowserView(game->m_browser.m_hWnd);
    ASSERT_NE(gamePage, nullptr);
    EXPECT_TRUE(webkit_web_view_get_is_muted(gamePage));

    EXPECT_EQ(Choose("取消静音")[1], (ShownMenuItem{"取消静音", true}));
    EXPECT_FALSE(webkit_web_view_get_is_muted(login));
    EXPECT_FALSE(webkit_web_view_get_is_muted(gamePage));
    EXPECT_EQ(StoredMute(), 0);
    game->DestroyWindow();
    delete game;
}

// No sound server runs on the test machine: what the test reads is WebKit's own state, that the page plays a tone
// and that the view holding it is muted, in the web process's view as the page reports it.
TEST_F(TrayMenu, APagePlayingAToneIsMutedWhileItPlaysAndHeardAgainAfter)
{
    WebKitWebView* login = BrowserView(launcher.m_browserDlg.m_browser.m_hWnd);
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !webkit_web_view_is_loading(login); }, kPageTimeout));
    EXPECT_EQ(RunScript(login,
                        "var audio = new AudioContext(); var tone = audio.createOscillator();"
                        "tone.frequency.value = 440; tone.connect(audio.destination); tone.start(); return 1;"),
              "1");
    ASSERT_TRUE(PumpUntil([&] { return webkit_web_view_is_playing_audio(login); }, kPageTimeout));
    Choose("静音");
    EXPECT_TRUE(webkit_web_view_get_is_muted(login));
    Choose("取消静音");
    EXPECT_FALSE(webkit_web_view_get_is_muted(login));
}

}  // namespace
