// The system's start-up: the command line and the desktop backend.
#include <string>

#include "platform/linux/gtk_driver.h"
#include "platform/linux/prepared_pictures.h"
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
    // First, so that the pictures decode on the idle core while the toolkit starts on this one.
    StartPreparingPictures();
    std::string line;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) line += ' ';
        line += argv[i];
    }
    g_commandLine = ToUtf16(line);
    InstallGtkDriver(&argc, &argv);
}
