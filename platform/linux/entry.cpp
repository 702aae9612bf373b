// The system's start-up: the command line and the desktop backend.
#include <string>
#include <vector>

#include "platform/linux/command_line.h"
#include "platform/linux/gtk_driver.h"
#include "platform/linux/page_painting.h"
#include "platform/linux/start_up_work.h"
#include "platform/linux/startup_notification.h"
#include "platform/linux/utf.h"
#include "platform/ours/startup.h"
#include "platform/ours/text.h"
#include "platform/process.h"

namespace {
WString g_commandLine;
}

LPWSTR GetCommandLineW() { return g_commandLine.data(); }

void AfxPlatformInit(int argc, char** argv)
{
    // The environment is settled before any other thread starts, and only read from then on: a change while another
    // thread reads it can crash the process.
    ChoosePagePainting();
    TakeStartupNotificationId();
    // Then at once, so that the idle core works while this one connects to the display and starts the toolkit.
    StartStartUpWork();
    // Quoted as Windows quotes a program's arguments, so that CommandLineToArgvW gives them back as they came.
    g_commandLine = ToUtf16(JoinCommandLine(std::vector<std::string>(argv, argv + argc)));
    InstallGtkDriver(&argc, &argv);
}
