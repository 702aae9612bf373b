// The process entry on Windows. The system keeps the command line (GetCommandLineW), so no arguments are handed on.
#include "platform/ours/startup.h"
#include "platform/windows.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) { return AfxWinMain(0, nullptr); }
