#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/rovid_uzav_evorad_app.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "setup/install.h"
#include "setup/install_paths.h"
#include "setup/settings_store.h"
#include "setup/uninstall.h"
#include "tests/support/client_windows.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/file_contents.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"

namespace fs = std::filesystem;

namespace {

// The test executable installs itself as a player's client would: its name has no dot.
class Installation : public ::testing::Test {
protected:
    fs::path Data() const { return TestHome() + "/data"; }
    fs::path Installed() const { return Data() / "OrvelGame/unit_tests"; }
    fs::path DesktopLink() const { return TestHome() + "/Desktop/unit_tests.desktop"; }
    fs::path MenuFolder() const { return Data() / "applications/unit_tests"; }
    fs::path MenuLink() const { return MenuFolder() / "unit_tests.desktop"; }
    fs::path UninstallLink() const { return MenuFolder() / "卸载unit_tests.desktop"; }
    fs::path Icon() const { return Data() / "icons/hicolor/128x128/apps/unit_tests.png"; }

    static fs::file_time_type Written(const fs::path& path) { return fs::last_write_time(path); }

    // Installs as the launcher does at every start.
    static bool Start() { return InstallClient(IsInstalled()); }
};

TEST(LinkNames, ComeFromTheNameUpToItsFirstDot)
{
    const struct {
        WString exe, link, base;
    } cases[] = {
        {TEXT("orvel-client"), TEXT("orvel-client.desktop"), TEXT("orvel-client")},
        {TEXT("client.exe"), TEXT("client.desktop"), TEXT("client")},
        {TEXT("a.b.exe"), TEXT("a.desktop"), TEXT("a")},
    };
    for (const auto& c : cases) {
        const LinkNames names = LinkNamesFor(c.exe);
        EXPECT_EQ(names.link, c.link);
        EXPECT_EQ(names.base, c.base);
        EXPECT_EQ(names.uninstall, TEXT("卸载") + c.link);
    }
}

TEST(LinkNames, AppendPathPutsOneSeparatorBetween)
{
    EXPECT_EQ(AppendPath(TEXT(""), TEXT("a")), TEXT("a"));
    EXPECT_EQ(AppendPath(TEXT("/x"), TEXT("a")), TEXT("/x/a"));
    EXPECT_EQ(AppendPath(TEXT("/x/"), TEXT("a")), TEXT("/x/a"));
}

TEST_F(Installation, TheFirstStartInstallsEverythingAndMarksIt)
{
    EXPECT_FALSE(IsInstalled());
    ASSERT_TRUE(Start());
    const fs::path running = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(ReadAll(Installed()), ReadAll(running));
    EXPECT_EQ(fs::status(Installed()).permissions(), fs::status(running).permissions());
    for (const fs::path& link : {DesktopLink(), MenuLink(), UninstallLink()}) {
        EXPECT_NE(ReadAll(link).find(Installed().string()), std::string::npos) << link;
        EXPECT_EQ(ReadAll(link).find("/uninst") != std::string::npos, link == UninstallLink()) << link;
        EXPECT_NE(ReadAll(link).find("Icon=unit_tests"), std::string::npos) << link;
    }
    // File managers offer to start the desktop's entry only when it may be run.
    EXPECT_NE(fs::status(DesktopLink()).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_TRUE(fs::exists(Icon()));
    EXPECT_TRUE(IsInstalled());
}

TEST_F(Installation, ALaterStartWritesNothingAndRestoresOnlyWhatThePlayerWouldMiss)
{
    ASSERT_TRUE(Start());
    const auto copyWritten = Written(Installed());
    const auto desktopWritten = Written(DesktopLink());
    const std::string registry = ReadAll(TestHome() + "/config/orvel-client/registry.reg");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Written(Installed()), copyWritten);
    EXPECT_EQ(Written(DesktopLink()), desktopWritten);
    EXPECT_EQ(ReadAll(TestHome() + "/config/orvel-client/registry.reg"), registry);

    // A deleted desktop link comes back; a deleted menu link does not while its folder stays.
    fs::remove(DesktopLink());
    fs::remove(MenuLink());
    ASSERT_TRUE(Start());
    EXPECT_TRUE(fs::exists(DesktopLink()));
    EXPECT_FALSE(fs::exists(MenuLink()));

    // A deleted menu folder comes back with both links.
    fs::remove_all(MenuFolder());
    ASSERT_TRUE(Start());
    EXPECT_TRUE(fs::exists(MenuLink()));
    EXPECT_TRUE(fs::exists(UninstallLink()));
}

// The launcher's first picture and the login page come first; the copy of the executable is made after them. The
// login page comes from the demo site that the test command serves.
TEST_F(Installation, TheLauncherInstallsOnceTheLoginPageHasLoaded)
{
    ASSERT_NE(std::getenv("ORVEL_SITE"), nullptr) << "the test command serves the demo site";
    CRovidUzavEvoradDlg launcher;
    ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
    EXPECT_FALSE(fs::exists(Installed()));
    EXPECT_TRUE(PumpUntil([] { return IsInstalled(); }, kPageTimeout));
    EXPECT_EQ(g_strcmp0(webkit_web_view_get_title(BrowserView(launcher.m_browserDlg.m_browser.m_hWnd)), "烽火之城 - 登录"), 0);
    EXPECT_TRUE(fs::exists(Installed()));
    EXPECT_TRUE(fs::exists(DesktopLink()));
    launcher.DestroyWindow();
}

TEST_F(Installation, AnOlderCopyAlreadyInstalledIsKept)
{
    fs::create_directories(Installed().parent_path());
    std::ofstream(Installed()) << "an older client";
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadAll(Installed()), "an older client");
}

TEST_F(Installation, WithoutACopyNoEntryIsMadeAndNothingIsMarked)
{
    // A folder where the copy belongs: nothing can be copied there.
    fs::create_directories(Installed());
    EXPECT_FALSE(Start());
    EXPECT_FALSE(fs::exists(DesktopLink()));
    EXPECT_FALSE(fs::exists(MenuFolder()));
    EXPECT_FALSE(IsInstalled());
}

TEST_F(Installation, UninstallingRightAfterTheFirstStartRemovesAllButTheInstallFolder)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(UninstallClient().empty());
    for (const fs::path& gone : {DesktopLink(), MenuLink(), UninstallLink(), MenuFolder(), Icon()}) {
        EXPECT_FALSE(fs::exists(gone)) << gone;
    }
    EXPECT_FALSE(IsInstalled());
    SettingsKey key;
    EXPECT_FALSE(key.Open(kSettingsKeyPath));
    EXPECT_TRUE(fs::exists(Installed()));
}

// The site remembered the player's account in a cookie and the page kept something in its storage: neither
// outlives the client, nor do its caches.
TEST_F(Installation, UninstallingRemovesWhatTheBrowserKept)
{
    ASSERT_TRUE(Start());
    PageServer site;
    site.Add("/login.html",
             "<!doctype html><script>document.cookie = 'account=bob; max-age=3600';"
             "localStorage.setItem('last', 'bob'); document.title = 'kept'</script>");
    {
        LoginWindow window;
        window.Navigate(site.Url("/login.html"));
        ASSERT_TRUE(WaitForPage(window.View(), "kept"));
    }
    ASSERT_TRUE(PumpUntil([] { return WebKitHelpers().empty(); }, kPageTimeout));
    const fs::path data = Data() / "orvel-client";
    const fs::path cache = TestHome() + "/cache/orvel-client";
    ASSERT_NE(ReadAll(data / "web/cookies.sqlite").find("bob"), std::string::npos);
    ASSERT_TRUE(fs::exists(cache / "web-extensions"));

    EXPECT_TRUE(UninstallClient().empty());
    EXPECT_FALSE(fs::exists(data));
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_TRUE(fs::exists(Installed()));
}

TEST_F(Installation, UninstallingWithNothingInstalledRemovesNothingAndLeavesNothing)
{
    fs::create_directories(TestHome() + "/Desktop");
    std::ofstream(TestHome() + "/Desktop/notes.txt") << "mine";
    EXPECT_TRUE(UninstallClient().empty());
    EXPECT_TRUE(fs::exists(TestHome() + "/Desktop/notes.txt"));
}

TEST_F(Installation, AMenuFolderWithAFileOfThePlayersKeepsItAndTheNoticeSaysSo)
{
    ASSERT_TRUE(Start());
    std::ofstream(MenuFolder() / "readme.txt") << "mine";
    const std::vector<WString> left = UninstallClient();
    EXPECT_TRUE(fs::exists(MenuFolder() / "readme.txt"));
    EXPECT_FALSE(fs::exists(MenuLink()));
    EXPECT_FALSE(fs::exists(UninstallLink()));
    ASSERT_EQ(left.size(), 1u);
    const WString notice = UninstallNotice(TEXT("unit_tests"), left);
    EXPECT_EQ(notice.find(TEXT("已成功卸载")), WString::npos);
    EXPECT_NE(notice.find(TEXT("/applications/unit_tests")), WString::npos);
}

TEST_F(Installation, AKeyThatCannotBeDeletedIsNamedInTheNotice)
{
    ASSERT_TRUE(Start());
    // A subkey of the player's own keeps the settings key from being deleted.
    HKEY sub = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, TEXT("Software\\OrvelMicroClient\\Extra"), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &sub, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(sub);
    const std::vector<WString> left = UninstallClient();
    EXPECT_EQ(left, std::vector<WString>{TEXT("HKEY_CURRENT_USER\\Software\\OrvelMicroClient")});
}

}  // namespace
