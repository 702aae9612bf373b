// What the real windows receive for an action, compared with a table of the expected sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_dialog.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/linux/test_desktop.h"
#include "platform/ours/text.h"
#include "platform/ours/variant.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/message_log.h"

namespace {

using Lines = std::vector<std::string>;

// Runs the loop until a round trip to the desktop brings the log no further line.
void Settle(MessageLog& log)
{
    for (size_t lines = log.Size() + 1; lines != log.Size();) {
        lines = log.Size();
        PumpIdle();
    }
}

class GameWindowSizes : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.m_pLog = &log;
        game.m_name = "game";
        ASSERT_TRUE(game.Create(IDD_GAME, nullptr));
        Settle(log);
        ASSERT_EQ(log.Take(), Lines{"game WM_SIZE maximized 1920x1040"}) << "created";
    }
    void TearDown() override { game.DestroyWindow(); }

    void DoubleClickStrip()
    {
        for (auto action : {test_desktop::PointerAction::Move, test_desktop::PointerAction::DoublePress,
                            test_desktop::PointerAction::Release})
            test_desktop::DeliverPointer(game.m_hWnd, action, 1, {600, 20}, 0);
    }

    MessageLog log{WM_SIZE};
    Logged<CGameDialog> game;
};

// Each change of state is reported by one WM_SIZE of its type and size, and nothing after it: the desktop's answers
// to the window's own requests are no changes.
TEST_F(GameWindowSizes, OneSizeMessagePerChangeOfState)
{
    const struct {
        const char* action;
        std::function<void(CGameDialog&)> act;
        const char* expected;
    } steps[] = {
        {"double click restores", [this](CGameDialog&) { DoubleClickStrip(); }, "game WM_SIZE restored 1297x703"},
        {"double click maximises", [this](CGameDialog&) { DoubleClickStrip(); }, "game WM_SIZE maximized 1920x1040"},
        {"maximise button restores", [](CGameDialog& g) { g.SendMessage(WM_COMMAND, ID_GAME_MAXIMIZE, 0); },
         "game WM_SIZE restored 1297x703"},
        {"maximise button maximises", [](CGameDialog& g) { g.SendMessage(WM_COMMAND, ID_GAME_MAXIMIZE, 0); },
         "game WM_SIZE maximized 1920x1040"},
        {"minimise button", [](CGameDialog& g) { g.SendMessage(WM_COMMAND, ID_GAME_MINIMIZE, 0); },
         "game WM_SIZE minimized 0x0"},
        {"shown maximised again", [](CGameDialog& g) { g.ShowWindow(SW_SHOWMAXIMIZED); },
         "game WM_SIZE maximized 1920x1040"},
    };
    for (const auto& step : steps) {
        step.act(game);
        Settle(log);
        EXPECT_EQ(log.Take(), Lines{step.expected}) << step.action;
    }
}

// The game window the hand-off makes, which notes each call the hand-off makes on it.
class NotedGameWindow : public Logged<CGameDialog> {
public:
    bool Open(const SessionParameters& session, const WString& firstPage, CWnd* parent) override
    {
        m_pLog->Note("hand-off opens the game window for sid " + std::string(session.sid.begin(), session.sid.end()) +
                     " at " + std::string(firstPage.begin(), firstPage.end()));
        return CGameDialog::Open(session, firstPage, parent);
    }
    CWnd& Window() override
    {
        m_pLog->Note("hand-off uses the game window");
        return CGameDialog::Window();
    }
    CWebExplorer& Browser() override
    {
        m_pLog->Note("hand-off uses the game window's browser");
        return CGameDialog::Browser();
    }
};

class LoggedLauncher : public Logged<CRovidUzavEvoradDlg> {
public:
    IGameWindow* NewGameWindow() override
    {
        auto* game = new NotedGameWindow;
        game->m_pLog = m_pLog;
        game->m_name = "game";
        return game;
    }
};

// The game window is made from the session and the address it loads first, initialised and maximised before the
// hand-off shows it and focuses its browser; only then does the launcher leave the screen.
TEST(LoginHandOffOrder, TheGameWindowIsReadyBeforeTheLauncherGoes)
{
    MessageLog log{WM_INITDIALOG, WM_SIZE, WM_MOVE};
    LoggedLauncher launcher;
    ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
    PumpIdle();
    launcher.m_pLog = &log;
    launcher.m_name = "launcher";

    VARIANT url = BstrVariant(TEXT("http://127.0.0.1:9/Game/play.html?uid=7&token=ab&sid=12&acc=bob&isclient=1"));
    VARIANT_BOOL cancel = VARIANT_FALSE;
    launcher.m_browserDlg.OnBeforeNavigate2(nullptr, &url, nullptr, nullptr, nullptr, nullptr, &cancel);
    VariantClear(&url);
    EXPECT_EQ(log.Take(), (Lines{
                              "hand-off opens the game window for sid 12 at "
                              "http://127.0.0.1:9/Game/play.html?uid=7&token=ab&sid=12&acc=bob&isclient=1",
                              "game WM_INITDIALOG",
                              "game WM_MOVE 0,0",
                              "game WM_SIZE maximized 1920x1040",
                              "hand-off uses the game window",            // to show it
                              "hand-off uses the game window's browser",  // to focus it
                              "launcher WM_MOVE -1000,0",
                              "launcher WM_SIZE restored 0x0",
                          }));
    PumpIdle();
    auto* game = static_cast<CGameDialog*>(launcher.m_pGameDlg);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(IsWindowVisible(launcher.m_hWnd));
    EXPECT_EQ(GetFocus(), game->m_browser.m_hWnd);
    game->DestroyWindow();
    delete game;
    launcher.DestroyWindow();
}

}  // namespace
