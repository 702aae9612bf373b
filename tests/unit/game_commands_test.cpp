#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "game/game_dialog.h"
#include "game/game_visibility.h"
#include "platform/linux/test_desktop.h"
#include "platform/linux/web_context.h"
#include "res/resource_ids.h"
#include "tests/support/browser_recorder.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/test_variables.h"

namespace {

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

const TestVariables kSite("GameCommands", {{"ORVEL_SITE", "http://127.0.0.1:8079"}});

// The game window as the hand-off makes it: on the heap, for server 12 and an account with an escape in it.
class GameCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = new CGameDialog;
        std::memcpy(game->m_szSid, TEXT("12"), sizeof(TEXT("12")));
        std::memcpy(game->m_szAcc, TEXT("bob%20x"), sizeof(TEXT("bob%20x")));
        ASSERT_TRUE(game->Create(IDD_GAME, nullptr));
        PumpIdle();
    }

    void TearDown() override
    {
        if (game && game->m_hWnd) game->DestroyWindow();
        delete game;
    }

    // Clicks a button of the strip as the player does; a quick second click arrives as a double press.
    void Click(int id, test_desktop::PointerAction press = test_desktop::PointerAction::Press)
    {
        const RECT r = RectOf(GetDlgItem(game->m_hWnd, id));
        POINT pt{r.left + 5, r.top + 5};
        ScreenToClient(game->m_hWnd, &pt);
        test_desktop::DeliverPointer(game->m_hWnd, test_desktop::PointerAction::Move, 0, pt, 0);
        test_desktop::DeliverPointer(game->m_hWnd, press, 1, pt, MK_LBUTTON);
        test_desktop::DeliverPointer(game->m_hWnd, test_desktop::PointerAction::Release, 1, pt, 0);
        PumpIdle();
    }

    CGameDialog* game = nullptr;
};

TEST_F(GameCommands, RechargeAndOfficialSiteOpenTheirAddressesInTheDefaultBrowser)
{
    InstallRecordingBrowser();
    Click(ID_GAME_PAY);
    ASSERT_TRUE(PumpUntil([] { return OpenedAddresses().size() == 1; }, std::chrono::seconds(10)));
    Click(ID_GAME_SITE);
    ASSERT_TRUE(PumpUntil([] { return OpenedAddresses().size() == 2; }, std::chrono::seconds(10)));
    EXPECT_EQ(OpenedAddresses(),
              (std::vector<std::string>{"http://127.0.0.1:8079/Pay/index/game_id/79.html?server=12&account=bob%20x",
                                        "http://127.0.0.1:8079/Game/index/game_id/79.html"}));
}

TEST_F(GameCommands, MinimiseKeepsTheMaximisedStateForTheWayBack)
{
    Click(ID_GAME_MINIMIZE);
    EXPECT_TRUE(IsIconic(game->m_hWnd));
    EXPECT_TRUE(game->m_bMaximized);
    game->ShowWindow(SW_SHOW);
    EXPECT_TRUE(SameRect(RectOf(game->m_hWnd), kWorkArea));
}

TEST_F(GameCommands, MaximiseSwitchesBetweenNormalAndTheWorkArea)
{
    Click(ID_GAME_MAXIMIZE);
    EXPECT_FALSE(game->m_bMaximized);
    const RECT normal = RectOf(game->m_hWnd);
    EXPECT_LT(normal.right - normal.left, 1920);
    Click(ID_GAME_MAXIMIZE);
    EXPECT_TRUE(game->m_bMaximized);
    EXPECT_TRUE(SameRect(RectOf(game->m_hWnd), kWorkArea));
}

TEST_F(GameCommands, HideTogglesTheSameFlagAsTheBossKey)
{
    Click(ID_GAME_HIDE);
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    EXPECT_FALSE(g_bGameShown);
    SendMessageW(game->m_hWnd, WM_HOTKEY, ID_BOSS_KEY_HOTKEY, 0);
    EXPECT_TRUE(IsWindowVisible(game->m_hWnd));
    Click(ID_GAME_HIDE);
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    ToggleGameWindow(*game);
    EXPECT_TRUE(IsWindowVisible(game->m_hWnd));
}

TEST_F(GameCommands, AQuickSecondClickOnAButtonIsAClickToo)
{
    Click(ID_GAME_MAXIMIZE);
    Click(ID_GAME_MAXIMIZE, test_desktop::PointerAction::DoublePress);
    EXPECT_TRUE(game->m_bMaximized);
    EXPECT_TRUE(SameRect(RectOf(game->m_hWnd), kWorkArea));
}

TEST_F(GameCommands, CloseAnsweredNoKeepsTheGame)
{
    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Escape, &box);
    Click(ID_GAME_CLOSE);
    EXPECT_EQ(box.caption, "提示");
    EXPECT_EQ(box.text, "此操作将退出游戏，确定此次操作？");
    PumpIdle();
    EXPECT_TRUE(IsWindowVisible(game->m_hWnd));
    EXPECT_FALSE(QuitWaiting());
}

TEST_F(GameCommands, CloseAnsweredYesEndsTheGameAndTheProgram)
{
    // The window deletes itself: nothing is left for the fixture to tear down.
    CGameDialog* closing = std::exchange(game, nullptr);
    const HWND window = closing->m_hWnd;
    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Return, &box);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(ID_GAME_CLOSE, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindow(window));
    PumpIdle();
    int exitCode = -1;
    EXPECT_TRUE(QuitWaiting(&exitCode));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(GameCommands, ClearCacheDeletesTheCookiesAndSaysSo)
{
    WebKitWebContext* context = SharedWebContext();
    WebKitCookieManager* cookies = webkit_web_context_get_cookie_manager(context);
    SoupCookie* cookie = soup_cookie_new("acc", "bob", "127.0.0.1", "/", 3600);
    bool added = false;
    webkit_cookie_manager_add_cookie(
        cookies, cookie, nullptr,
        [](GObject* m, GAsyncResult* r, gpointer done) {
            *static_cast<bool*>(done) = webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(m), r, nullptr);
        },
        &added);
    soup_cookie_free(cookie);
    ASSERT_TRUE(PumpUntil([&] { return added; }));

    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Return, &box);
    Click(ID_GAME_CLEAR_CACHE);
    EXPECT_EQ(box.text, "已清空缓存");
    EXPECT_EQ(box.caption, "unit_tests");

    int left = -1;
    webkit_cookie_manager_get_cookies(
        cookies, "http://127.0.0.1/", nullptr,
        [](GObject* m, GAsyncResult* r, gpointer count) {
            GList* list = webkit_cookie_manager_get_cookies_finish(WEBKIT_COOKIE_MANAGER(m), r, nullptr);
            *static_cast<int*>(count) = static_cast<int>(g_list_length(list));
            g_list_free_full(list, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
        },
        &left);
    ASSERT_TRUE(PumpUntil([&] { return left >= 0; }));
    EXPECT_EQ(left, 0);
    g_object_unref(context);
}

}  // namespace
