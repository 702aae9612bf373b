/*
 * Runs the process from one application object, which registers itself in a file-wide pointer when
 * constructed. AfxWinMain therefore needs that object to exist beforehand and returns 1 without
 * it. InitInstance decides whether the message loop runs; either way ExitInstance supplies the
 * exit code.
 */
#include "platform/afx/app.h"

#include "platform/afx/message_pump.h"
#include "platform/ours/text.h"
#include "platform/process.h"
#include "platform/shell.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }
CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run()
{
    while (AfxPumpMessage()) {
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() { return AfxQuitCode(); }

CWinApp* AfxGetApp() { return g_app; }

LPCWSTR AfxGetAppName()
{
    static const WString title = [] {
        WCHAR path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        WString name = PathFindFileNameW(path);
        const size_t dot = name.rfind(TEXT('.'));
        // A dot in first place does not count: "a.b.exe" gives "a.b", while ".exe" stays whole.
        return dot == WString::npos || dot == 0 ? name : name.substr(0, dot);
    }();
    return title.c_str();
}

int AfxWinMain(int argc, char** argv)
{
    AfxPlatformInit(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}

// Resources come from the executable itself.
HMODULE AfxGetResourceHandle() { return GetModuleHandleW(nullptr); }
