// Nothing a page does opens a browser window of its own: a web address the player clicked for goes to the default
// browser, as the site buttons' pages do; a script's window with no click is dropped; a session address never leaves
// the client. The page stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "setup/install.h"
#include "setup/settings_store.h"
#include "tests/support/browser_recorder.h"
#include "tests/support/client_windows.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"

namespace {

// Each page marks itself before it does anything, so that a page that went away shows.
std::string CasePage(const std::string& body)
{
    return "<!doctype html><title>case</title><script>window.stay = 1</script>" + body;
}

// Something the player can click: it covers the page's top left corner.
std::string Clickable(const std::string& tag, const std::string& attributes)
{
    return CasePage("<" + tag + " " + attributes +
                    " style='position:fixed; left:0; top:0; width:400px; height:200px; display:block'>go</" + tag +
                    ">");
}

class NewWindowsIn : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override
    {
        InstallClient(IsInstalled());
        InstallRecordingBrowser();
        site.Add("/elsewhere", CasePage(""));
        window = kClientWindows[GetParam()].make();
        PumpIdle();
    }

    ::testing::AssertionResult Show(const std::string& path, const std::string& page)
    {
        site.Add(path, page);
        window->Navigate(site.Url(path));
        return WaitForPage(window->View(), "case");
    }

    void Click()
    {
        const RECT browser = RectOf(window->Browser());
        Xdotool({"mousemove", std::to_string(browser.left + 40), std::to_string(browser.top + 40), "click", "1"});
    }

    bool StillShowsTheCase() const
    {
        return g_strcmp0(webkit_web_view_get_title(window->View()), "case") == 0 &&
               RunScript(window->View(), "return window.stay") == "1";
    }

    PageServer site;
    std::unique_ptr<ClientWindow> window;
};

// A window the player clicked for: its web address goes to the default browser, once.
TEST_P(NewWindowsIn, AClickedWebAddressGoesToTheDefaultBrowser)
{
    const struct {
        const char* label;
        std::string page;
    } cases[] = {
        {"a link with a target", Clickable("a", "href='/elsewhere' target='_blank'")},
        {"a script's window.open on a click", Clickable("button", "onclick=\"window.open('/elsewhere')\"")},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        ASSERT_TRUE(Show("/click/" + std::to_string(i), cases[i].page));
        const size_t opened = OpenedAddresses().size();
        Click();
        ASSERT_TRUE(PumpUntil([&] { return OpenedAddresses().size() > opened; }, kPageTimeout));
        EXPECT_EQ(OpenedAddresses().back(), site.Url("/elsewhere"));
        EXPECT_TRUE(StillShowsTheCase());
    }
}

// What never leaves the client: a session address, even clicked for, and a window a script opens by itself. One
// page holds them all, with a clicked link to the site below them, clicked last: once its address has reached the
// default browser, whatever came before it would have too.
TEST_P(NewWindowsIn, ASessionAddressOrAWindowWithNoClickIsDropped)
{
    const std::string session = site.Url("/game?uid=7&token=t&sid=12&acc=player&isclient=1");
    const size_t opened = OpenedAddresses().size();
    const auto at = [](int top) {
        return "style='position:fixed; left:0; top:" + std::to_string(top) +
               "px; width:400px; height:50px; display:block'";
    };
    ASSERT_TRUE(Show("/drop", CasePage("<script>window.open('/elsewhere')</script>"
                                       "<a " + at(0) + " href='" + session + "' target='_blank'>session</a>"
                                       "<button " + at(60) + " onclick=\"window.open('" + session + "')\">session</button>"
                                       "<a " + at(120) + " href='/elsewhere' target='_blank'>site</a>")));
    const RECT browser = RectOf(window->Browser());
    for (const int y : {20, 80, 140}) {
        Xdotool({"mousemove", std::to_string(browser.left + 40), std::to_string(browser.top + y), "click", "1"});
    }
    ASSERT_TRUE(PumpUntil([&] { return OpenedAddresses().size() > opened; }, kPageTimeout));
    EXPECT_EQ(OpenedAddresses().size(), opened + 1);
    EXPECT_EQ(OpenedAddresses().back(), site.Url("/elsewhere"));
    EXPECT_TRUE(StillShowsTheCase());
}

INSTANTIATE_TEST_SUITE_P(BothWindows, NewWindowsIn, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "LoginHost" : "GameWindow"; });

}  // namespace
