// The login host's and the game window's pages in trouble: a web process that dies (alone or shared by both
// windows), a site that is down, fails, never answers or answers slowly, an address the browser refuses, and the
// player's reload keys.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <string>

#include "game/game_dialog.h"
#include "platform/linux/page_watch.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "tests/support/client_windows.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"

namespace {

constexpr char kUnreachable[] = "无法连接到游戏平台";
constexpr char kCrashed[] = "页面意外停止运行";
constexpr char kRefused[] = "地址无法使用";
constexpr char kPage[] = "<!doctype html><title>page</title>the page";

// Kills the web process of the view whose navigation is being decided, once.
gboolean KillWebProcess(GSignalInvocationHint*, guint, const GValue* values, gpointer)
{
    webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(g_value_get_object(&values[0])));
    return FALSE;
}

class PageTrouble : public ::testing::Test {
protected:
    void SetUp() override { site.Add("/page.html", kPage); }

    // Loads the page and marks it, so that a load of it afresh shows.
    void OpenMarkedPage(ClientWindow& window)
    {
        window.Navigate(site.Url("/page.html"));
        ASSERT_TRUE(WaitForPage(window.View(), "page"));
        RunScript(window.View(), "window.marker = 1");
    }

    static bool ShowsFreshPage(ClientWindow& window)
    {
        return PumpUntil([&] {
            return g_strcmp0(webkit_web_view_get_title(window.View()), "page") == 0 &&
                   !webkit_web_view_is_loading(window.View()) &&
                   RunScript(window.View(), "return window.marker === undefined") == "true";
        });
    }

    // The wait the error page counts down from; 0 while another page shows.
    static int ErrorPageWait(ClientWindow& window)
    {
        const std::string wait = RunScript(window.View(),
                                           "const main = document.querySelector('main[data-wait]');"
                                           "return main ? Number(main.dataset.wait) : 0");
        return wait.starts_with("error") ? 0 : std::stoi(wait);
    }

    PageServer site;
};

// The player is back where they were: the page is loaded again at once. If it dies again before it has recovered,
// the view shows why instead of reloading in a loop, and loads it again by itself a little later.
TEST_F(PageTrouble, ADeadWebProcessIsReplacedAndThePageLoadedAgain)
{
    for (const auto& kind : kClientWindows) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<ClientWindow> window = kind.make();
        OpenMarkedPage(*window);
        webkit_web_view_terminate_web_process(window->View());
        ASSERT_TRUE(ShowsFreshPage(*window));

        webkit_web_view_terminate_web_process(window->View());
        EXPECT_TRUE(WaitForPage(window->View(), kCrashed));
        EXPECT_EQ(ErrorPageWait(*window), 2);
        EXPECT_TRUE(WaitForPage(window->View(), "page"));
    }
}

// A process that dies while the first page is still on its way leaves nothing to reload: that page is asked for
// again, and shows once the site answers. It may die as the navigation is decided, before any load has started,
// or while the site holds the request.
TEST_F(PageTrouble, AWebProcessThatDiesBeforeTheFirstPageLoadsItAgain)
{
    for (const bool asDecided : {true, false}) {
        SCOPED_TRACE(asDecided ? "died as the navigation was decided" : "died while the site held the request");
        PageServer held;
        held.Add("/page.html", kPage);
        held.SetMode(PageServer::Mode::kSilent);
        GameWindow window;
        const guint decidePolicy = g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW);
        const gulong hook =
            asDecided ? g_signal_add_emission_hook(decidePolicy, 0, KillWebProcess, nullptr, nullptr) : 0;
        window.Navigate(held.Url("/page.html"));
        if (!asDecided) {
            ASSERT_TRUE(PumpUntil([&] { return held.Requests() == 1 && webkit_web_view_is_loading(window.View()); }));
            webkit_web_view_terminate_web_process(window.View());
        }
        held.SetMode(PageServer::Mode::kServe);
        EXPECT_TRUE(WaitForPage(window.View(), "page"));
        if (hook) g_signal_remove_emission_hook(decidePolicy, hook);
    }
}

// A site that is down gives way to the client's own page, which says so in Chinese on the client's dark
// background; the view tries again by itself and shows the site once it is back.
TEST_F(PageTrouble, ASiteThatIsDownIsShownSoAndTriedAgainByItself)
{
    site.SetMode(PageServer::Mode::kDrop);
    LoginWindow window;
    window.Navigate(site.Url("/page.html"));
    ASSERT_TRUE(WaitForPage(window.View(), kUnreachable));
    EXPECT_EQ(webkit_web_view_get_uri(window.View()), site.Url("/page.html"));
    EXPECT_NE(RunScript(window.View(), "return document.body.innerText").find("秒后自动重试"), std::string::npos);
    RECT rect{};
    GetWindowRect(window.Browser(), &rect);
    EXPECT_TRUE(PumpUntil(
        [&] {
            GdkPixbuf* shot = CaptureScreen(rect);
            const unsigned corner = PixelAt(shot, 2, 2);
            g_object_unref(shot);
            return corner == 0x0E0905;
        },
        kPageTimeout));

    site.SetMode(PageServer::Mode::kServe);
    EXPECT_TRUE(WaitForPage(window.View(), "page"));
}

// Each failure makes the next wait longer. F5, Ctrl+R and the page's button try again at once: each of the last
// three steps below comes long before the wait it cuts short, 32 or 60 seconds, would be over.
TEST_F(PageTrouble, ThePlayerTriesAgainWithKeysOrTheButton)
{
    site.SetMode(PageServer::Mode::kDrop);
    GameWindow window;
    window.Navigate(site.Url("/page.html"));
    ASSERT_TRUE(WaitForPage(window.View(), kUnreachable));
    ASSERT_EQ(ErrorPageWait(window), 2);
    for (const auto& [keys, wait] : {std::pair{"F5", 4}, {"F5", 8}, {"F5", 16}, {"F5", 32}, {"ctrl+r", 60}}) {
        SCOPED_TRACE(keys);
        Xdotool({"key", keys});
        ASSERT_TRUE(PumpUntil([&] { return ErrorPageWait(window) == wait; }, kPageTimeout));
    }

    site.SetMode(PageServer::Mode::kServe);
    Xdotool({"key", "F5"});
    ASSERT_TRUE(WaitForPage(window.View(), "page"));

    site.SetMode(PageServer::Mode::kDrop);
    Xdotool({"key", "F5"});
    ASSERT_TRUE(PumpUntil([&] { return ErrorPageWait(window) == 60; }, kPageTimeout)) << "the page was up too briefly";
    site.SetMode(PageServer::Mode::kServe);
    RunScript(window.View(),
              "const r = document.getElementById('retry').getBoundingClientRect();"
              "window.buttonAt = [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]");
    RECT rect{};
    GetWindowRect(window.Browser(), &rect);
    const int x = rect.left + std::stoi(RunScript(window.View(), "return buttonAt[0]"));
    const int y = rect.top + std::stoi(RunScript(window.View(), "return buttonAt[1]"));
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    EXPECT_TRUE(WaitForPage(window.View(), "page"));
}

// A site that takes the connection but never answers is given up on after a while, as one that is down.
TEST_F(PageTrouble, ASiteThatNeverAnswersIsShownAsUnreachable)
{
    site.SetMode(PageServer::Mode::kSilent);
    LoginWindow window;
    window.Navigate(site.Url("/page.html"));
    EXPECT_TRUE(PumpUntil([&] { return g_strcmp0(webkit_web_view_get_title(window.View()), kUnreachable) == 0; },
                          2 * kAnswerTimeout));
}

// A site that fails inside answers with its own error text, which the player never sees: the view shows the
// client's page, as for a site that is down, and tries again until the site answers properly.
TEST_F(PageTrouble, AServerErrorIsShownAsASiteThatIsDown)
{
    site.SetMode(PageServer::Mode::kFailing);
    LoginWindow window;
    window.Navigate(site.Url("/page.html"));
    ASSERT_TRUE(WaitForPage(window.View(), kUnreachable));
    EXPECT_EQ(RunScript(window.View(), "return document.body.innerText").find("Exception"), std::string::npos);

    site.SetMode(PageServer::Mode::kServe);
    EXPECT_TRUE(WaitForPage(window.View(), "page"));
}

// WebKit loads nothing from ports that other protocols use (9 is discard); the view says so instead of staying
// blank. Trying again cannot help, so nothing counts down.
TEST_F(PageTrouble, AnAddressOnAPortTheBrowserRefusesIsShownAsUnusable)
{
    for (const auto& kind : kClientWindows) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<ClientWindow> window = kind.make();
        window->Navigate("http://127.0.0.1:9/page.html");
        ASSERT_TRUE(WaitForPage(window->View(), kRefused));
        EXPECT_NE(RunScript(window->View(), "return document.body.innerText").find("无法使用"), std::string::npos);
        EXPECT_EQ(ErrorPageWait(*window), 0);

        // F5 asks again, and is told the same.
        RunScript(window->View(), "window.marker = 1");
        SetFocus(window->Browser());
        Xdotool({"key", "F5"});
        EXPECT_TRUE(PumpUntil([&] {
            return g_strcmp0(webkit_web_view_get_title(window->View()), kRefused) == 0 &&
                   !webkit_web_view_is_loading(window->View()) &&
                   RunScript(window->View(), "return window.marker === undefined") == "true";
        }));
    }
}

// The wait is for the site's first answer: a page that has begun to arrive is never given up on, however slowly
// it comes. This one takes longer than that wait.
TEST_F(PageTrouble, APageThatArrivesSlowlyIsWaitedFor)
{
    std::string body = "<title>slow</title>";
    body.resize(kAnswerTimeout.count() + 5, ' ');  // a byte a second
    site.Add("/slow.html", body);
    site.SetMode(PageServer::Mode::kSlow);
    LoginWindow window;
    window.Navigate(site.Url("/slow.html"));
    EXPECT_TRUE(PumpUntil(
        [&] {
            return g_strcmp0(webkit_web_view_get_title(window.View()), "slow") == 0 &&
                   !webkit_web_view_is_loading(window.View());
        },
        std::chrono::seconds(body.size() + 10)));
    EXPECT_EQ(site.Requests(), 1);
}

// After the hand-off the launcher's login page and the game page share one web process. When it is stuck and the
// player reloads, the game page comes back in a new one; the hidden login page, which nobody sees, waits until it
// is shown instead of starting a second process.
TEST_F(PageTrouble, AfterAStuckSharedWebProcessTheWindowsStillUseOne)
{
    const std::string session = "/Game/play.html?uid=1&token=t&sid=12&acc=bob&isclient=1";
    site.Add("/login.html", "<!doctype html><title>login</title>");
    site.Add(session, "<!doctype html><title>game</title>");
    CRovidUzavEvoradDlg launcher;
    ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
    WebKitWebView* login = BrowserView(launcher.m_browserDlg.m_browser.m_hWnd);
    const auto navigate = [&](const std::string& path) {
        const std::string address = site.Url(path);
        const WString wide(address.begin(), address.end());
        launcher.m_browserDlg.m_browser.Navigate(wide.c_str(), nullptr, nullptr, nullptr, nullptr);
    };
    navigate("/login.html");
    ASSERT_TRUE(WaitForPage(login, "login"));
    navigate(session);
    ASSERT_TRUE(PumpUntil([&] { return launcher.m_pGameDlg != nullptr; }, kPageTimeout));
    auto* game = static_cast<CGameDialog*>(launcher.m_pGameDlg);
    WebKitWebView* played = BrowserView(game->m_browser.m_hWnd);
    ASSERT_TRUE(WaitForPage(played, "game"));
    const std::vector<int> before = WebKitHelpers("WebKitWebProces");
    ASSERT_EQ(before.size(), 1u);

    // The process stops answering (stopped here): the player's F5 waits for it in vain, and once WebKit has
    // found it unresponsive, the next F5 ends it.
    kill(before[0], SIGSTOP);
    SetFocus(game->m_browser.m_hWnd);
    Xdotool({"key", "F5"});
    ASSERT_TRUE(PumpUntil([&] { return !webkit_web_view_get_is_web_process_responsive(played); }, kPageTimeout));
    Xdotool({"key", "F5"});
    EXPECT_TRUE(WaitForPage(played, "game"));
    EXPECT_EQ(WebKitHelpers("WebKitWebProces").size(), 1u);
    EXPECT_NE(WebKitHelpers("WebKitWebProces"), before);
    kill(before[0], SIGCONT);

    // Shown again, which nothing in the client does after the hand-off, the login page comes back.
    launcher.ShowWindow(SW_SHOW);
    gtk_widget_show(gtk_widget_get_toplevel(GTK_WIDGET(login)));
    EXPECT_TRUE(WaitForPage(login, "login"));
    game->DestroyWindow();
    delete game;
    launcher.DestroyWindow();
}

TEST_F(PageTrouble, F5AndCtrlRReloadThePageInBothWindows)
{
    for (const auto& kind : kClientWindows) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<ClientWindow> window = kind.make();
        for (const char* keys : {"F5", "ctrl+r"}) {
            OpenMarkedPage(*window);
            SetFocus(window->Browser());
            Xdotool({"key", keys});
            EXPECT_TRUE(ShowsFreshPage(*window)) << keys;
        }
    }
}

}  // namespace
