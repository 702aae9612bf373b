#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>

#include "game/game_dialog.h"
#include "launcher/launcher_dlg.h"
#include "platform/app.h"
#include "platform/core/driver.h"
#include "platform/core/message_queue.h"
#include "res/resource_ids.h"
#include "tests/support/browser_recorder.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/tray_host.h"

namespace {

// The test display's work area is its whole 1920 x 1040 screen.
constexpr RECT kExpectedPlace{307, 100, 307 + 1306, 100 + 839};

class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("ORVEL_SITE", "http://127.0.0.1:8079", 1);
        ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
        PumpIdle();
    }

    void TearDown() override
    {
        if (launcher.m_hWnd) launcher.DestroyWindow();
    }

    // Clicks a point of the launcher, as the desktop would deliver it.
    void Click(int x, int y)
    {
        for (auto action : {core::PointerAction::Move, core::PointerAction::Press, core::PointerAction::Release}) {
            core::DeliverPointer(launcher.m_hWnd, action, 1, {x, y}, 0);
        }
        PumpIdle();
    }

    CRovidUzavEvoradDlg launcher;
};

TEST_F(Launcher, CentresTheFrameOnTheWorkArea)
{
    RECT rect;
    launcher.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, kExpectedPlace.left);
    EXPECT_EQ(rect.top, kExpectedPlace.top);
    EXPECT_EQ(rect.right, kExpectedPlace.right);
    EXPECT_EQ(rect.bottom, kExpectedPlace.bottom);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
}

TEST_F(Launcher, ShowsTheFrameWithTransparentSurroundings)
{
    ASSERT_TRUE(PumpUntil([] {
        GdkPixbuf* shot = CaptureScreen(kExpectedPlace);
        const unsigned opening = PixelAt(shot, 527 + 300, 279 + 150);
        const unsigned rim = PixelAt(shot, 640, 266);
        g_object_unref(shot);
        return opening == 0x000000 && rim != 0x000000;
    }));
    EXPECT_TRUE(launcher.ComposeLayered());
}

TEST_F(Launcher, EnterEscapeAndTheCloseRequestLeaveItOpen)
{
    PressEnterEscapeAndClose(launcher.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
    EXPECT_FALSE(core::QuitReceived());
}

TEST_F(Launcher, SiteButtonsOpenTheirPagesInTheDefaultBrowser)
{
    InstallRecordingBrowser();
    Click(621 + 10, 254 + 10);   // official site
    Click(751 + 10, 254 + 10);   // recharge
    Click(880 + 10, 254 + 10);   // customer service
    Click(1010 + 10, 254 + 10);  // forum: the official site again
    const std::vector<std::string> expected = {
        "http://127.0.0.1:8079/Game/index/game_id/79.html", "http://127.0.0.1:8079/Pay/index/game_id/79.html",
        "http://127.0.0.1:8079/Service/index.html", "http://127.0.0.1:8079/Game/index/game_id/79.html"};
    ASSERT_TRUE(PumpUntil([] { return OpenedAddresses().size() >= 4; }, std::chrono::seconds(10)));
    auto opened = OpenedAddresses();
    std::sort(opened.begin(), opened.end());
    auto sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(opened, sorted);
}

TEST_F(Launcher, MinimiseButtonIconifiesTheLauncher)
{
    Click(1139 + 12, 227 + 12);
    EXPECT_TRUE(IsIconic(launcher.m_hWnd));
}

TEST_F(Launcher, ATrayClickBeforeTheGameWindowDoesNothing)
{
    SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
}

TEST_F(Launcher, CloseAnsweredNoKeepsRunning)
{
    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Escape, &box);
    Click(1167 + 19, 233 + 19);
    EXPECT_EQ(box.caption, "登录器");
    EXPECT_EQ(box.text, "你确定要退出微端？");
    PumpIdle();
    EXPECT_FALSE(core::QuitReceived());
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
}

TEST(LauncherRun, CloseAnsweredYesEndsTheRunAndRemovesTheTrayIcon)
{
    const int traysBefore = TrayIconCount();
    CRovidUzavEvoradDlg launcher;
    ShownMessageBox box;
    bool trayShown = false;
    // Once the launcher is up: note the tray icon, then press its close button and answer Yes with Enter.
    g_timeout_add(
        100,
        [](gpointer data) -> gboolean {
            auto* state = static_cast<std::tuple<CRovidUzavEvoradDlg*, bool*, int>*>(data);
            auto& [dlg, shown, before] = *state;
            if (!dlg->m_hWnd) return G_SOURCE_CONTINUE;
            if (before >= 0 && TrayIconCount() <= before) return G_SOURCE_CONTINUE;
            *shown = true;
            for (auto action : {core::PointerAction::Move, core::PointerAction::Press, core::PointerAction::Release}) {
                core::DeliverPointer(dlg->m_hWnd, action, 1, {1167 + 19, 233 + 19}, 0);
            }
            delete state;
            return G_SOURCE_REMOVE;
        },
        new std::tuple<CRovidUzavEvoradDlg*, bool*, int>(&launcher, &trayShown, traysBefore));
    AnswerMessageBox(GDK_KEY_Return, &box);
    launcher.DoModal();
    EXPECT_TRUE(trayShown);
    EXPECT_EQ(box.caption, "登录器");
    EXPECT_TRUE(core::QuitReceived());
    EXPECT_EQ(core::QuitCode(), 0);
    EXPECT_EQ(launcher.m_hWnd, nullptr);
    if (traysBefore >= 0) {
        EXPECT_TRUE(PumpUntil([&] { return TrayIconCount() == traysBefore; }));
    }
}

}  // namespace

namespace {

TEST_F(Launcher, TrayClicksToggleTheGameWindowUntilItIsGone)
{
    AfxGetApp()->m_pMainWnd = &launcher;
    auto* game = new CGameDialog;
    ASSERT_TRUE(game->Create(IDD_GAME, nullptr));
    launcher.m_pGameDlg = game;
    for (bool shown : {false, true, false}) {
        SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);
        EXPECT_EQ(IsWindowVisible(game->m_hWnd) != FALSE, shown);
    }
    // Other tray events do nothing.
    SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_RBUTTONUP);
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    game->DestroyWindow();
    delete game;
    EXPECT_EQ(launcher.m_pGameDlg, nullptr);
    SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);  // reaches nothing
    AfxGetApp()->m_pMainWnd = nullptr;
}

}  // namespace
