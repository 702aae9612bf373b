// The process entry: the command line and the desktop backend, before the class library runs the application object.
#include <string>

#include "platform/linux/gtk_driver.h"
#include "platform/linux/utf.h"
#include "platform/ours/platform_init.h"
#include "platform/ours/text.h"
#include "platform/process.h"

namespace {
WString g_commandLine;
}

LPCWSTR GetCommandLineW() { return g_commandLine.c_str(); }

void AfxPlatformInit(int argc, char** argv)
{
    std::string line;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) line += ' ';
        line += argv[i];
    }
    g_commandLine = ToUtf16(line);
    InstallGtkDriver(&argc, &argv);
}
