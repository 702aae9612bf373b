// The application object and the process entry point.
#pragma once

#include "platform/afx/wnd.h"

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();

    // Returns FALSE to end the process without a message loop of the library's own.
    virtual BOOL InitInstance();
    // The process exit code.
    virtual int ExitInstance();

    CWnd* m_pMainWnd = nullptr;
};

// The one application object.
CWinApp* AfxGetApp();
// The application's title: the executable's file name without its extension.
LPCWSTR AfxGetAppName();

// The module whose resources the client uses: the executable itself.
HMODULE AfxGetResourceHandle();

// Runs the application object: to be called from main.
int AfxWinMain(int argc, char** argv);

// Prepares the platform without running the application object: the command line and the desktop.
void AfxPlatformInit(int argc, char** argv);
