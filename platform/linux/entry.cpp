// The process entry: the command line, the desktop backend and the application object.
#include <string>

#include "platform/afx/app.h"
#include "platform/linux/gtk_driver.h"
#include "platform/linux/utf.h"
#include "platform/ours/text.h"

namespace {
WString g_commandLine;
}

LPWSTR GetCommandLineW() { return g_commandLine.data(); }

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

int AfxWinMain(int argc, char** argv)
{
    AfxPlatformInit(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->InitInstance();
    return app->ExitInstance();
}
