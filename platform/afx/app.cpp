#include "platform/afx/app.h"

#include <string>

#include "platform/emulator/driver.h"
#include "platform/emulator/message_queue.h"
#include "platform/ours/text.h"
#include "platform/process.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }
CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

// The exit code is what the quit message carried.
int CWinApp::ExitInstance() { return core::QuitCode(); }

CWinApp* AfxGetApp() { return g_app; }

LPCWSTR AfxGetAppName()
{
    static const WString title = [] {
        WString name = PathFindFileNameW(core::TheDriver().ExecutablePath().c_str());
        const size_t dot = name.rfind(TEXT('.'));
        return dot == WString::npos || dot == 0 ? name : name.substr(0, dot);
    }();
    return title.c_str();
}
