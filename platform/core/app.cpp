#include "platform/app.h"

#include "platform/core/message_queue.h"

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
