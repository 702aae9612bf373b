#include <gtest/gtest.h>

#include "game/game_dialog.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/ours/text.h"
#include "platform/ours/variant.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"

namespace {

constexpr WCHAR kSession[] = TEXT("http://127.0.0.1:9/Game/play.html?uid=7&token=ab&sid=12&acc=bob&isclient=1");

class LoginHandOff : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(launcher.Create(IDD_LAUNCHER)); }

    void TearDown() override
    {
        if (auto* game = static_cast<CGameDialog*>(launcher.m_pGameDlg)) {
            game->DestroyWindow();
            delete game;
        }
        launcher.DestroyWindow();
    }

    // Offers an address to the login host as its browser would, from the page or from a frame; true when the
    // navigation was cancelled.
    bool Navigate(const WString& address, const WCHAR* frame = nullptr)
    {
        VARIANT url = BstrVariant(address);
        VARIANT target;
        VariantInit(&target);
        if (frame) target = BstrVariant(frame);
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
    EXPECT_FALSE(Navigate(TEXT("about:blank")));
    EXPECT_FALSE(Navigate(TEXT("http://127.0.0.1:9/Client/index/game/QRNT.html")));
    EXPECT_EQ(launcher.m_pGameDlg, nullptr);

    EXPECT_TRUE(Navigate(kSession));
    auto* game = static_cast<CGameDialog*>(launcher.m_pGameDlg);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(WString(game->m_szSid), TEXT("12"));
    EXPECT_EQ(WString(game->m_szAcc), TEXT("bob"));
    EXPECT_TRUE(IsWindowVisible(game->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(launcher.m_hWnd));
    RECT host{};
    launcher.m_browserDlg.GetWindowRect(&host);
    EXPECT_EQ(host.right - host.left, 0);
    EXPECT_EQ(host.bottom - host.top, 0);
    EXPECT_LT(host.left, 0);
    EXPECT_EQ(GetFocus(), game->m_browser.m_hWnd);
}

TEST_F(LoginHandOff, ALaterSessionAddressOnlyFocusesTheGameWindow)
{
    ASSERT_TRUE(Navigate(kSession));
    auto* game = static_cast<CGameDialog*>(launcher.m_pGameDlg);
    SetFocus(launcher.m_browserDlg.m_hWnd);
    EXPECT_TRUE(Navigate(TEXT("http://h/x?uid=8&token=cd&sid=99&acc=eve&isclient=1")));
    EXPECT_EQ(launcher.m_pGameDlg, game);
    EXPECT_EQ(WString(game->m_szSid), TEXT("12"));
    EXPECT_EQ(GetFocus(), game->m_browser.m_hWnd);
}

TEST_F(LoginHandOff, AFrameHandsOffLikeThePage)
{
    EXPECT_TRUE(Navigate(kSession, TEXT("loginframe")));
    EXPECT_NE(launcher.m_pGameDlg, nullptr);
}

TEST_F(LoginHandOff, ValuesTooLongForTheirFieldsAreNotHandedOff)
{
    const WString base = TEXT("http://h/x?uid=1&token=t&isclient=1&acc=bob&sid=");
    EXPECT_FALSE(Navigate(base + WString(100, TEXT('1'))));
    EXPECT_EQ(launcher.m_pGameDlg, nullptr);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
    EXPECT_TRUE(Navigate(base + WString(99, TEXT('1'))));
    ASSERT_NE(launcher.m_pGameDlg, nullptr);
    EXPECT_EQ(WString(static_cast<CGameDialog*>(launcher.m_pGameDlg)->m_szSid), WString(99, TEXT('1')));
}

// The login page frames a page of another site; both can be told where to go. The login page counts the loads of
// its frame, whatever site the frame is on.
class LoginPageWithForeignFrame : public LoginHandOff {
protected:
    void SetUp() override
    {
        LoginHandOff::SetUp();
        if (HasFatalFailure()) return;
        other.Add("/frame.html",
                  "<!doctype html><title>frame</title>"
                  "<script>addEventListener('message', e => { location.href = e.data; });</script>");
        login.Add("/login.html", "<!doctype html><title>login</title><iframe src='" + other.Url("/frame.html") +
                                     "' onload='window.frameLoads = (window.frameLoads || 0) + 1'></iframe>");
        OpenLogin();
    }

    // Loads the login page afresh, whatever the view shows now.
    void OpenLogin()
    {
        if (webkit_web_view_get_uri(View())) RunScript(View(), "document.title = 'left'");
        launcher.m_browserDlg.m_browser.Navigate(Wide(login.Url("/login.html")).c_str(), nullptr, nullptr, nullptr,
                                                 nullptr);
        ASSERT_TRUE(WaitForPage(View(), "login"));
        ASSERT_EQ(FrameLoads(), 1);
    }

    static WString Wide(const std::string& text) { return WString(text.begin(), text.end()); }
    WebKitWebView* View() { return BrowserView(launcher.m_browserDlg.m_browser.m_hWnd); }
    int FrameLoads() { return std::stoi(RunScript(View(), "return window.frameLoads || 0")); }

    // The frame goes to the address by its own script; true once it has loaded there.
    bool FrameGoesTo(const std::string& address)
    {
        const int loads = FrameLoads();
        GVariant* arguments = g_variant_new_parsed("{'address': <%s>}", address.c_str());
        RunScript(View(), "frames[0].postMessage(address, '*')", arguments);
        return PumpUntil([&] { return FrameLoads() > loads; }, kPageTimeout);
    }

    PageServer login, other;
};

// Only an http or https address is a session address: a data: or about: address carrying the markers, from the
// login page or from a frame of another site, goes on in the login host and never becomes the game window.
TEST_F(LoginPageWithForeignFrame, OnlyWebAddressesHandOff)
{
    const char* markers = "uid=1&token=ab&sid=12&acc=bob&isclient=1";
    const std::string foreign[] = {std::string("data:text/html,<title>") + markers + "</title>",
                                   std::string("about:blank?") + markers};
    NavigationLog log;
    for (const std::string& address : foreign) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(FrameGoesTo(address));
        EXPECT_EQ(launcher.m_pGameDlg, nullptr);

        GVariant* arguments = g_variant_new_parsed("{'address': <%s>}", address.c_str());
        RunScript(View(), "location.href = address", arguments);
        ASSERT_TRUE(log.WaitFor(address));
        EXPECT_EQ(launcher.m_pGameDlg, nullptr);
        EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
        OpenLogin();
        if (HasFatalFailure()) return;
    }

    // The frame's real session address still hands off, as the login page's own would.
    const std::string session = other.Url(std::string("/Game/play.html?") + markers);
    GVariant* arguments = g_variant_new_parsed("{'address': <%s>}", session.c_str());
    RunScript(View(), "frames[0].postMessage(address, '*')", arguments);
    ASSERT_TRUE(log.WaitFor(session));
    ASSERT_NE(launcher.m_pGameDlg, nullptr);
    EXPECT_EQ(WString(static_cast<CGameDialog*>(launcher.m_pGameDlg)->m_szSid), TEXT("12"));
    EXPECT_FALSE(IsWindowVisible(launcher.m_hWnd));
}

// A page can give itself a session address without a navigation; reloading it then is judged like any navigation,
// so the session is handed off rather than played in the login host.
TEST_F(LoginPageWithForeignFrame, AReloadOfAnAddressThePageGaveItselfIsJudged)
{
    RunScript(View(),
              "history.replaceState(null, '', '/Game/play.html?uid=1&token=ab&sid=7&acc=eve&isclient=1');"
              "location.reload()");
    ASSERT_TRUE(PumpUntil([&] { return launcher.m_pGameDlg != nullptr; }, kPageTimeout));
    EXPECT_EQ(WString(static_cast<CGameDialog*>(launcher.m_pGameDlg)->m_szSid), TEXT("7"));
    EXPECT_EQ(RunScript(View(), "return document.title"), "\"login\"");
}

// The site answers a finished login with a redirect (302) to the session address: handed off as a link's or a
// script's is, while the login page stays as it was.
TEST_F(LoginPageWithForeignFrame, ARedirectToASessionAddressHandsOff)
{
    const std::string play = "/Game/play.html?uid=1&token=ab&sid=12&acc=bob&isclient=1";
    login.Add(play, "<!doctype html><title>game</title>");
    login.AddRedirect("/done", login.Url(play));
    RunScript(View(), "location.href = '/done'");
    ASSERT_TRUE(PumpUntil([&] { return launcher.m_pGameDlg != nullptr; }, kPageTimeout));
    EXPECT_EQ(WString(static_cast<CGameDialog*>(launcher.m_pGameDlg)->m_szSid), TEXT("12"));
    EXPECT_FALSE(IsWindowVisible(launcher.m_hWnd));
    EXPECT_EQ(RunScript(View(), "return document.title"), "\"login\"");
}

}  // namespace
