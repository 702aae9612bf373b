// The process entry on Windows. The system keeps the command line (GetCommandLineW), so no arguments are handed on.
#include "platform/ours/startup.h"
#include "platform/windows.h"
#include "platform/windows/removal_helper.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    if (RunRemovalHelper()) return 0;
    return AfxWinMain(0, nullptr);
}
