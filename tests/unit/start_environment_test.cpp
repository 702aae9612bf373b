// The client's start settles the environment before its start-up thread runs, and nothing in the process changes it
// afterwards: the environment guard notes any setenv, unsetenv or putenv that does while a second thread runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "launcher/rovid_uzav_evorad_dlg.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/environment_guard.h"
#include "tests/support/test_variables.h"
#include "tests/support/web_page.h"

// X's headers come last: they define macros such as None and Status.
#include <gdk/gdkx.h>

namespace {

// GL on the CPU, where the client chooses how pages paint, and a start-up notification id, which the toolkit
// would take out of the environment as it opens the display.
const TestVariables kCpuGlAndStartupId("StartUp", {{"LIBGL_ALWAYS_SOFTWARE", "1"},
                                                  {"DESKTOP_STARTUP_ID", "orvel-start_TIME42"}});

TEST(StartUp, NothingChangesTheEnvironmentOnceTheStartUpThreadRuns)
{
    // The id reached the display, which ends the busy cursor once the launcher shows, and no program the client
    // starts inherits it.
    EXPECT_STREQ(gdk_x11_display_get_startup_notification_id(gdk_display_get_default()), "orvel-start_TIME42");
    EXPECT_EQ(std::getenv("DESKTOP_STARTUP_ID"), nullptr);

    CRovidUzavEvoradDlg launcher;
    ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
    EXPECT_TRUE(WaitForPage(BrowserView(launcher.m_browserDlg.m_browser.m_hWnd), "烽火之城 - 登录"));
    launcher.DestroyWindow();

    EXPECT_EQ(EnvironmentChangesWhileThreadsRan(), std::vector<std::string>{});
    EXPECT_STREQ(std::getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"), "1");
}

}  // namespace
