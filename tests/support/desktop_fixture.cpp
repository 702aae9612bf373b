/*
 * Starts the platform once for the whole test process and gives tests the means to drive and
 * observe real windows. The global environment prepares home, variables and platform before the
 * first test, and clears up after the last. In between, the helpers send input, pump the message
 * loop until its effects arrive, and read back window positions, pixels or a waiting quit message.
 */
#include "tests/support/desktop_fixture.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/rovid_uzav_evorad_app.h"
#include "platform/afx/app.h"
#include "platform/afx/message_pump.h"
#include "platform/linux/test_desktop.h"
#include "platform/windows.h"
#include "tests/support/test_variables.h"

namespace {

// The application object, as the client has one, so that hosted pages reach its external object.
CRovidUzavEvoradApp g_app;

// Gives the process a fresh home and the variables of the tests it runs, then starts the platform on the test
// display.
class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        MakeTestHome();
        // Runs before the platform starts, which would otherwise initialise with the wrong
        // environment; a failed ASSERT leaves SetUp here.
        ASSERT_TRUE(SetVariablesOfTestsToRun(TestHome()))
            << "tests that need different variables run in processes of their own, as the test command runs them";
        char arg0[] = "orvel-tests";
        char* argv[] = {arg0, nullptr};
        AfxPlatformInit(1, argv);
        g_app.PrepareBrowserHosting();
    }

    // The browser views' helper processes write into the folder until they end, shortly after the last view.
    void TearDown() override
    {
        // The result is ignored: after the default timeout the home is removed even if a helper
        // still runs.
        PumpUntil([] { return WebKitHelpers().empty(); });
        RemoveTestHome();
    }
};

// Registered during static initialisation, ahead of the test run; googletest owns the object and
// deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

}  // namespace

std::vector<int> WebKitHelpers(const std::string& prefix)
{
    std::vector<int> helpers;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Skips entries that are not processes, and processes that ended since the folder was
        // listed, as neither yields a line.
        if (!std::getline(stat, line) || line.find("(" + prefix) == std::string::npos) continue;
        // The name in parentheses may itself hold spaces or ")", so the fields are read after the
        // last one: "12 (WebKitWebProces) S 7" gives state S and parent 7.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        long parent = 0;
        // State Z is a process that has ended but has not been reaped.
        if (rest >> state >> parent && parent == getpid() && state != 'Z') {
            helpers.push_back(std::stoi(entry.path().filename()));
        }
    }
    return helpers;
}

void PressEnterEscapeAndClose(HWND window)
{
    test_desktop::DeliverKey(window, WM_KEYDOWN, VK_RETURN);
    test_desktop::DeliverKey(window, WM_KEYDOWN, VK_ESCAPE);
    test_desktop::DeliverCloseRequest(window);
    PumpIdle();
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    AfxPumpPendingMessages();
    while (!condition()) {
        // Checked after the condition, so one that became true in the last pump still counts.
        if (std::chrono::steady_clock::now() > deadline) return false;
        g_usleep(1000);
        AfxPumpPendingMessages();
    }
    return true;
}

void PumpIdle()
{
    // Waits until the X server has handled all requests sent so far, so that the events they cause
    // are there to be pumped.
    gdk_display_sync(gdk_display_get_default());
    AfxPumpPendingMessages();
}

bool QuitWaiting(int* exitCode)
{
    MSG msg{};
    // The message stays in the queue for the real loop; exitCode is left alone when there is none.
    if (!PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return false;
    if (exitCode) *exitCode = static_cast<int>(msg.wParam);
    return true;
}

RECT RectOf(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

GdkPixbuf* CaptureScreen(const RECT& rect)
{
    gdk_display_sync(gdk_display_get_default());
    return gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.left, rect.top, rect.right - rect.left,
                                      rect.bottom - rect.top);
}

unsigned PixelAt(GdkPixbuf* pixbuf, int x, int y)
{
    // Rows may be padded, so the stride is used, not width times channels: with stride 12 and
    // three channels, pixel (2, 1) starts at byte 18.
    const guchar* p =
        gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) + x * gdk_pixbuf_get_n_channels(pixbuf);
    return (p[0] << 16) | (p[1] << 8) | p[2];
}

void Xdotool(std::vector<std::string> arguments)
{
    // The pointers refer to the by-value arguments, which outlive the synchronous call.
    std::vector<gchar*> argv{const_cast<gchar*>("xdotool")};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    gint status = -1;
    ASSERT_TRUE(g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr,
                             &status, nullptr));
    ASSERT_EQ(status, 0);
}
