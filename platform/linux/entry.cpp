// The system's start-up: the command line and the desktop backend.
#include <string>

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
    std::string line;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) line += ' ';
        line += argv[i];
    }
    g_commandLine = ToUtf16(line);
    InstallGtkDriver(&argc, &argv);
}
