/*
 * Offers addresses to the launcher's login host and checks when it hands the session to a game
 * window. Each test creates a launcher, calls OnBeforeNavigate2 through Navigate and reads the
 * outcome from the cancel flag and m_pGameDlg. An accepted session address is cancelled and opens
 * the game window, or focuses the one already open; the other addresses go ahead and leave
 * m_pGameDlg null.
 */
#include <gtest/gtest.h>

#include "game/game_dialog.h"
#include "launcher/launcher_dlg.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"

namespace {

constexpr char16_t kSession[] = u"http://127.0.0.1:9/Game/play.html?uid=7&token=ab&sid=12&acc=bob&isclient=1";

class LoginHandOff : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(launcher.Create(IDD_LAUNCHER)); }

    void TearDown() override
    {
        // The test frees the game window: first its window, then the object, both before the
        // launcher member goes. The pointer is null when no hand-off took place.
        if (CGameDialog* game = launcher.m_pGameDlg) {
            game->DestroyWindow();
            delete game;
        }
    }

    // Offers an address to the login host as its browser would, from the page or from a frame; true when the
    // navigation was cancelled.
    bool Navigate(const std::u16string& address, const char16_t* frame = nullptr)
    {
        VARIANT url, target;
        VariantInit(&url);
        VariantInit(&target);
        url.vt = VT_BSTR;
        url.bstrVal = SysAllocString(address.c_str());
        if (frame) {
            target.vt = VT_BSTR;
            target.bstrVal = SysAllocString(frame);
        }
        // Starts out as cancelled, so a false result shows that the handler cleared the flag
        // itself.
        VARIANT_BOOL cancel = VARIANT_TRUE;
        launcher.m_browserDlg.OnBeforeNavigate2(nullptr, &url, nullptr, &target, nullptr, nullptr, &cancel);
        VariantClear(&url);
        VariantClear(&target);
        PumpIdle();
        return cancel != VARIANT_FALSE;
    }

    CRovidUzavEvoradDlg launcher;
};

TEST_F(LoginHandOff, ASessionAddressOpensTheGameWindowAndHidesTheLauncher)
{
    EXPECT_FALSE(Navigate(u"about:blank"));
    EXPECT_FALSE(Navigate(u"http://127.0.0.1:9/Client/index/game/QRNT.html"));
    EXPECT_EQ(launcher.m_pGameDlg, nullptr);

    EXPECT_TRUE(Navigate(kSession));
    CGameDialog* game = launcher.m_pGameDlg;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(std::u16string(game->m_szSid), u"12");
    EXPECT_EQ(std::u16string(game->m_szAcc), u"bob");
    EXPECT_TRUE(IsWindowVisible(game->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(launcher.m_hWnd));
    RECT host;
    launcher.m_browserDlg.GetWindowRect(&host);
    EXPECT_EQ(host.right - host.left, 0);
    EXPECT_EQ(host.bottom - host.top, 0);
    EXPECT_LT(host.left, 0);
    EXPECT_EQ(GetFocus(), game->m_browser.m_hWnd);
}

TEST_F(LoginHandOff, ALaterSessionAddressOnlyFocusesTheGameWindow)
{
    ASSERT_TRUE(Navigate(kSession));
    CGameDialog* game = launcher.m_pGameDlg;
    // Takes the focus away, so that the last check shows the second address brought it back.
    SetFocus(launcher.m_browserDlg.m_hWnd);
    EXPECT_TRUE(Navigate(u"http://h/x?uid=8&token=cd&sid=99&acc=eve&isclient=1"));
    EXPECT_EQ(launcher.m_pGameDlg, game);
    EXPECT_EQ(std::u16string(game->m_szSid), u"12");
    EXPECT_EQ(GetFocus(), game->m_browser.m_hWnd);
}

TEST_F(LoginHandOff, AFrameHandsOffLikeThePage)
{
    EXPECT_TRUE(Navigate(kSession, u"loginframe"));
    EXPECT_NE(launcher.m_pGameDlg, nullptr);
}

TEST_F(LoginHandOff, ValuesTooLongForTheirFieldsAreNotHandedOff)
{
    // The address ends in sid=, so the appended digits are its value. A value of 99 characters is
    // accepted whole; one of 100 is refused rather than cut short.
    const std::u16string base = u"http://h/x?uid=1&token=t&isclient=1&acc=bob&sid=";
    EXPECT_FALSE(Navigate(base + std::u16string(100, u'1')));
    EXPECT_EQ(launcher.m_pGameDlg, nullptr);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
    EXPECT_TRUE(Navigate(base + std::u16string(99, u'1')));
    ASSERT_NE(launcher.m_pGameDlg, nullptr);
    EXPECT_EQ(std::u16string(launcher.m_pGameDlg->m_szSid), std::u16string(99, u'1'));
}

}  // namespace
