// Pages never save, replace or delete the player's files: whatever a page offers as a download is refused, and
// only a download the player clicked for goes to the desktop's default browser, by its address.
#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "setup/install.h"
#include "setup/settings_store.h"
#include "tests/support/browser_recorder.h"
#include "tests/support/client_windows.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/file_contents.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"

namespace {

namespace fs = std::filesystem;

// Each page marks itself before it does anything, so that a page that went away shows.
std::string CasePage(const std::string& body)
{
    return "<!doctype html><title>case</title><script>window.stay = 1</script>" + body;
}

constexpr char kAttachment[] = "Content-Disposition: attachment; filename=\"notes.txt\"\r\n";

// A script that clicks a link with a download attribute, with no player anywhere near.
std::string ScriptedDownloadLink(const std::string& href)
{
    return "<script>const a = document.createElement('a'); a.href = " + href +
           "; a.download = 'notes.txt'; document.documentElement.append(a); a.click()</script>";
}

// A link the player can click: it covers the page's top left corner.
std::string ClickableLink(const std::string& attributes)
{
    return CasePage("<a " + attributes +
                    " style='position:fixed; left:0; top:0; width:400px; height:200px; display:block'>get it</a>");
}

using Snapshot = std::map<std::string, std::string>;

// Folders that the client's web data and the libraries' own caches fill as they please.
bool IsDataFolder(const fs::path& folder)
{
    for (const char* name : {"orvel-client", "mesa_shader_cache", "gstreamer-1.0", "dconf"}) {
        if (folder.filename() == name) return true;
    }
    return false;
}

// The files of a folder and its subfolders, by path, with their contents; data folders aside.
Snapshot FilesUnder(const std::string& folder)
{
    Snapshot files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && IsDataFolder(entry->path())) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            files[entry->path()] = ReadAll(entry->path());
        }
    }
    return files;
}

// What changed between two snapshots, one line per file; empty when nothing did.
std::string Changes(const Snapshot& before, const Snapshot& after)
{
    std::string changes;
    for (const auto& [path, contents] : before) {
        const auto now = after.find(path);
        if (now == after.end()) {
            changes += "removed: " + path + "\n";
        } else if (now->second != contents) {
            changes += "changed: " + path + "\n";
        }
    }
    for (const auto& [path, contents] : after) {
        if (!before.contains(path)) changes += "new: " + path + "\n";
    }
    return changes;
}

class Downloads : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed already, as on a later start: the launcher then writes nothing of its own.
        InstallClient(IsInstalled());
        InstallRecordingBrowser();
        // The desktop's download folder, where WebKit saves by default.
        std::ofstream(TestHome() + "/config/user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n";
        g_reload_user_special_dirs_cache();
        // The program's current folder, apart from HOME.
        fs::create_directories(TestHome() + "/Downloads");
        fs::create_directories(workFolder_);
        previousFolder_ = fs::current_path();
        fs::current_path(workFolder_);
        for (const std::string& path : {TestHome() + "/notes.txt", TestHome() + "/.profile", TestHome() + "/profile",
                                        TestHome() + "/Downloads/notes.txt", workFolder_ + "/notes.txt"}) {
            std::ofstream(path) << "the player's own " << path;
        }
        site.Add("/attachment/notes.txt", "offered", kAttachment);
        site.Add("/octets/notes.txt", "offered", "Content-Type: application/octet-stream\r\n");
        site.Add("/plain", "offered", "Content-Type: text/plain\r\n");
        site.Add("/dot", "offered", "Content-Disposition: attachment; filename=\".profile\"\r\n");
        site.Add("/up", "offered", "Content-Disposition: attachment; filename=\"../../notes.txt\"\r\n");
        site.Add("/rooted", "offered",
                 "Content-Disposition: attachment; filename=\"" + TestHome() + "/notes.txt\"\r\n");
        std::string longName;
        for (int i = 0; i < 300; ++i) longName += "%E5%90%8D";  // 名
        site.Add("/long", "offered",
                 "Content-Disposition: attachment; filename*=UTF-8''" + longName + "%E2%80%AE.txt\r\n");
    }

    // Makes the window and notes the files as they are once it stands.
    std::unique_ptr<ClientWindow> Open(const WindowMaker& make)
    {
        std::unique_ptr<ClientWindow> window = make();
        PumpIdle();
        before_ = Files();
        return window;
    }

    void TearDown() override { fs::current_path(previousFolder_); }

    Snapshot Files() const
    {
        Snapshot files = FilesUnder(TestHome());
        files.erase(TestHome() + "/opened.txt");  // the recording browser's own log
        return files;
    }

    // Opens a page of the site and waits until it has loaded and the server has had the requests it makes, then
    // a little longer, so that a download under way would have reached the disk.
    ::testing::AssertionResult OpenAndSettle(ClientWindow& window, const std::string& path, int requests)
    {
        const int expected = site.Requests() + 1 + requests;
        window.Navigate(site.Url(path));
        if (auto loaded = WaitForPage(window.View(), "case"); !loaded) return loaded;
        if (!PumpUntil([&] { return site.Requests() >= expected; }, kPageTimeout)) {
            return ::testing::AssertionFailure() << site.Requests() << " requests, " << expected << " expected";
        }
        PumpUntil([] { return false; }, std::chrono::milliseconds(1500));
        return ::testing::AssertionSuccess();
    }

    static bool StillShowsTheCase(ClientWindow& window)
    {
        return g_strcmp0(webkit_web_view_get_title(window.View()), "case") == 0 &&
               RunScript(window.View(), "return window.stay") == "1";
    }

    PageServer site;
    std::string workFolder_ = TestHome() + "/work";
    fs::path previousFolder_;
    Snapshot before_;
};

// Each test runs in the login host and in the game window.
class DownloadsIn : public Downloads, public ::testing::WithParamInterface<size_t> {
protected:
    std::unique_ptr<ClientWindow> OpenWindow() { return Open(kClientWindows[GetParam()].make); }
    std::string PathFor(const char* kind, size_t index) const
    {
        return std::string("/") + kind + "/" + std::to_string(GetParam()) + "/" + std::to_string(index);
    }
};

// What pages do on their own: every way to a download is refused, the player's files stay as they were, nothing
// is written anywhere, the page stays, and nothing goes to the default browser.
TEST_P(DownloadsIn, WhatAPageOffersByItselfIsRefused)
{
    const struct {
        const char* label;
        std::string body;
        int requests;  // besides the page's own
    } cases[] = {
        {"an attachment in a hidden frame", "<iframe hidden src='/attachment/notes.txt'></iframe>", 1},
        {"a type no page shows, in a frame", "<iframe src='/octets/notes.txt'></iframe>", 1},
        {"the page sent to an attachment by script", "<script>location = '/attachment/notes.txt'</script>", 1},
        {"the page sent to a type no page shows", "<script>location = '/octets/notes.txt'</script>", 1},
        {"a download link on a blob, clicked by script",
         ScriptedDownloadLink("URL.createObjectURL(new Blob(['offered']))"), 0},
        {"a download link to the site, clicked by script", ScriptedDownloadLink("'/plain'"), 1},
        {"odd names: a dot file, a path up, a rooted path, a long name with a direction mark",
         "<iframe src='/dot'></iframe><iframe src='/up'></iframe><iframe src='/rooted'></iframe>"
         "<iframe src='/long'></iframe>",
         4},
    };
    std::unique_ptr<ClientWindow> window = OpenWindow();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        const std::string path = PathFor("case", i);
        site.Add(path, CasePage(cases[i].body));
        ASSERT_TRUE(OpenAndSettle(*window, path, cases[i].requests));
        EXPECT_TRUE(StillShowsTheCase(*window));
        EXPECT_EQ(Changes(before_, Files()), "");
    }
    EXPECT_TRUE(OpenedAddresses().empty());
}

// A download the player clicks for goes to the default browser by its address; still nothing is saved here.
TEST_P(DownloadsIn, ADownloadThePlayerClicksForGoesToTheDefaultBrowser)
{
    const struct {
        const char* label;
        std::string page;
        std::string opened;
    } cases[] = {
        {"a link to an attachment", ClickableLink("href='/attachment/notes.txt'"), "/attachment/notes.txt"},
        {"a download link to the site", ClickableLink("href='/plain' download='notes.txt'"), "/plain"},
    };
    std::unique_ptr<ClientWindow> window = OpenWindow();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        const std::string path = PathFor("click", i);
        site.Add(path, cases[i].page);
        window->Navigate(site.Url(path));
        ASSERT_TRUE(WaitForPage(window->View(), "case"));
        const RECT browser = RectOf(window->Browser());
        const size_t opened = OpenedAddresses().size();
        Xdotool({"mousemove", std::to_string(browser.left + 40), std::to_string(browser.top + 40), "click", "1"});
        ASSERT_TRUE(PumpUntil([&] { return OpenedAddresses().size() > opened; }, kPageTimeout));
        EXPECT_EQ(OpenedAddresses().back(), site.Url(cases[i].opened));
        EXPECT_TRUE(StillShowsTheCase(*window));
        EXPECT_EQ(Changes(before_, Files()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, DownloadsIn, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "LoginHost" : "GameWindow"; });

}  // namespace
