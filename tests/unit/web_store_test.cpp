// What the browser views keep on disk: cookies, as the login needs them, and never an address with session values.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/game_dialog.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"

namespace {

namespace fs = std::filesystem;

// The files under the test's home whose bytes contain text.
std::vector<std::string> FilesContaining(const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& entry :
         fs::recursive_directory_iterator(TestHome(), fs::directory_options::skip_permission_denied)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (bytes.find(text) != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

unsigned ModeOf(const fs::path& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// What an earlier version left: its web folders open to everyone, and WebKit's network cache in them holding a
// session address.
void LeaveAnEarlierVersionsCache(const std::string& address)
{
    const fs::path records = TestHome() + "/cache/orvel-client/web/WebKitCache/Version 17/Records/0A1B/Resource";
    fs::create_directories(records);
    std::ofstream(records / "2C3D", std::ios::binary) << "\x01\x02" << address << "\x03";
    for (const char* folder : {"/cache/orvel-client", "/cache/orvel-client/web"}) {
        fs::permissions(TestHome() + folder, fs::perms(0755));
    }
}

std::string NewToken(const char* seed)
{
    gchar* token = g_compute_checksum_for_string(G_CHECKSUM_MD5, (TestHome() + seed).c_str(), -1);
    const std::string text = std::string("token=") + token;
    g_free(token);
    return text;
}

// A player logs in and plays: the game page, which the site lets any cache keep for an hour, is loaded under the
// session address and sets a cookie. Once the client's windows are gone and WebKit's helper processes have
// ended, the cookie is on disk, no token is anywhere, not even one an earlier version left, and the client's
// folders are its user's alone.
TEST(WebStore, KeepsCookiesButNoSessionAddressOnDisk)
{
    const std::string earlier = NewToken("earlier");
    LeaveAnEarlierVersionsCache("http://127.0.0.1:9/Game/play.html?uid=1&" + earlier + "&sid=1&isclient=1");
    const std::string token = NewToken("now");
    const std::string query = "?uid=100001&" + token + "&sid=12&acc=bob&isclient=1";
    const std::string played = NewToken("cookie").substr(6);  // the cookie's value, made here so that no file has it
    PageServer site;
    site.Add("/Game/play.html" + query,
             "<!doctype html><title>game</title><script>document.cookie = 'played=" + played +
                 "; max-age=3600; path=/'</script>",
             "Cache-Control: public, max-age=3600\r\n");
    const std::string session = site.Url("/Game/play.html" + query);

    {
        CRovidUzavEvoradDlg launcher;
        ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
        const WString address(session.begin(), session.end());
        launcher.m_browserDlg.m_browser.Navigate(address.c_str(), nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return launcher.m_pGameDlg != nullptr; }, kPageTimeout));
        auto* game = static_cast<CGameDialog*>(launcher.m_pGameDlg);
        ASSERT_TRUE(WaitForPage(BrowserView(game->m_browser.m_hWnd), "game"));
        EXPECT_NE(RunScript(BrowserView(game->m_browser.m_hWnd), "return document.cookie").find(played),
                  std::string::npos);
        game->DestroyWindow();
        delete game;
        launcher.DestroyWindow();
    }
    ASSERT_TRUE(PumpUntil([] { return WebKitHelpers().empty(); }, kPageTimeout));

    EXPECT_EQ(FilesContaining(played), std::vector<std::string>{TestHome() + "/data/orvel-client/web/cookies.sqlite"});
    EXPECT_EQ(FilesContaining(token), std::vector<std::string>{});
    EXPECT_EQ(FilesContaining(earlier), std::vector<std::string>{});
    for (const char* folder :
         {"/data/orvel-client", "/data/orvel-client/web", "/cache/orvel-client", "/cache/orvel-client/web"}) {
        EXPECT_EQ(ModeOf(TestHome() + folder), 0700u) << folder;
    }
}

}  // namespace
