#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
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
#include "tests/support/test_variables.h"
#include "tests/support/web_page.h"

namespace fs = std::filesystem;

namespace {

// The test executable installs itself as a player's client would: the copy, whatever the running file is called
// (unit_tests here), bears the product's name, as do its links.
class Installation : public ::testing::Test {
protected:
    fs::path Data() const { return TestHome() + "/data"; }
    fs::path Installed() const { return Data() / "OrvelGame/orvel-client"; }
    fs::path DesktopLink() const { return TestHome() + "/Desktop/orvel-client.desktop"; }
    fs::path MenuFolder() const { return Data() / "applications/orvel-client"; }
    fs::path MenuLink() const { return MenuFolder() / "orvel-client.desktop"; }
    fs::path UninstallLink() const { return MenuFolder() / "卸载orvel-client.desktop"; }
    fs::path Icon() const { return Data() / "icons/hicolor/128x128/apps/orvel-client.png"; }
    static fs::path Running() { return fs::read_symlink("/proc/self/exe"); }

    // Nothing claims an installation: no link, no menu folder, no marker.
    void ExpectNothingClaimed() const
    {
        EXPECT_FALSE(fs::exists(DesktopLink()));
        EXPECT_FALSE(fs::exists(MenuFolder()));
        EXPECT_FALSE(IsInstalled());
    }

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
    EXPECT_EQ(ReadAll(Installed()), ReadAll(Running()));
    EXPECT_EQ(fs::status(Installed()).permissions(), fs::status(Running()).permissions());
    for (const fs::path& link : {DesktopLink(), MenuLink(), UninstallLink()}) {
        EXPECT_NE(ReadAll(link).find("Exec=" + Installed().string()), std::string::npos) << link;
        EXPECT_EQ(ReadAll(link).find("/uninst") != std::string::npos, link == UninstallLink()) << link;
        EXPECT_NE(ReadAll(link).find("Icon=orvel-client"), std::string::npos) << link;
    }
    // Only the copy is left in the install folder: nothing of its making.
    EXPECT_EQ(std::distance(fs::directory_iterator(Installed().parent_path()), fs::directory_iterator()), 1);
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

// An older version, or what a copy killed midway left: empty, or its first 300,000 bytes.
TEST_F(Installation, ACopyThatDiffersFromTheRunningExecutableIsReplaced)
{
    const std::string running = ReadAll(Running());
    for (const std::string& existing : {std::string("an older client"), std::string(), running.substr(0, 300000)}) {
        fs::create_directories(Installed().parent_path());
        std::ofstream(Installed(), std::ios::binary | std::ios::trunc) << existing;
        ASSERT_TRUE(Start()) << existing.size();
        EXPECT_TRUE(ReadAll(Installed()) == running) << existing.size();
        EXPECT_TRUE(fs::exists(DesktopLink())) << existing.size();
    }
}

TEST_F(Installation, WithoutACopyNoEntryIsMadeAndNothingIsMarked)
{
    // A folder where the copy belongs: nothing can be copied there.
    fs::create_directories(Installed());
    EXPECT_FALSE(Start());
    ExpectNothingClaimed();
}

// A disk that fills up at 1 MiB: the write is cut short, as on a full disk. The kernel refuses the rest of the file
// (EFBIG) as a full disk does (ENOSPC).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        const rlimit limit{bytes, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

TEST_F(Installation, ACopyCutShortByAFullDiskClaimsNothingAndTheNextStartTriesAgain)
{
    {
        const FileSizeLimit fullDisk(1024 * 1024);
        EXPECT_FALSE(Start());
        ExpectNothingClaimed();
        // A broken copy from an earlier attempt is not taken for an installation either.
        fs::create_directories(Installed().parent_path());
        std::ofstream(Installed(), std::ios::binary) << ReadAll(Running()).substr(0, 300000);
        EXPECT_FALSE(Start());
        ExpectNothingClaimed();
        // No half-written file is left beside the copy's place.
        EXPECT_EQ(std::distance(fs::directory_iterator(Installed().parent_path()), fs::directory_iterator()), 1);
    }
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ReadAll(Installed()) == ReadAll(Running()));
    EXPECT_TRUE(fs::exists(DesktopLink()));
    EXPECT_TRUE(IsInstalled());
}

// A data folder deep enough that the installed copy's path is 260 units or more.
std::string DeepDataFolder(const std::string& home) { return home + "/" + std::string(240 - home.size(), 'd'); }

const TestVariables kDeepDataFolder("Installation.AnInstallPathTooLongForThePlatformClaimsNothing",
                                    [](const std::string& home) {
                                        return Variables{{"XDG_DATA_HOME", DeepDataFolder(home)}};
                                    });

// The installed copy's path would be 260 units or more: the client cannot carry it in its links and settings.
TEST_F(Installation, AnInstallPathTooLongForThePlatformClaimsNothing)
{
    const std::string data = DeepDataFolder(TestHome());
    fs::create_directories(data);
    ASSERT_GE((data + "/OrvelGame/orvel-client").size(), 260u);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(fs::exists(data + "/OrvelGame/orvel-client"));
    EXPECT_FALSE(fs::exists(DesktopLink()));
    EXPECT_FALSE(fs::exists(data + "/applications/orvel-client"));
    EXPECT_FALSE(IsInstalled());
}

// The test runs from its build folder, as a player's download runs from its own: the installed copy goes, the
// running file and a file of the player's in the install folder stay.
TEST_F(Installation, UninstallingRemovesTheInstalledCopyAndNothingTheClientDidNotInstall)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(fs::exists(Installed()));
    std::ofstream(Installed().parent_path() / "notes.txt") << "mine";
    EXPECT_TRUE(UninstallClient().empty());
    for (const fs::path& gone : {DesktopLink(), MenuLink(), UninstallLink(), MenuFolder(), Icon(), Installed()}) {
        EXPECT_FALSE(fs::exists(gone)) << gone;
    }
    EXPECT_FALSE(IsInstalled());
    SettingsKey key;
    EXPECT_FALSE(key.Open(kSettingsKeyPath));
    EXPECT_TRUE(fs::exists(Running()));
    EXPECT_EQ(ReadAll(Installed().parent_path() / "notes.txt"), "mine");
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
    EXPECT_NE(notice.find(TEXT("/applications/orvel-client")), WString::npos);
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
