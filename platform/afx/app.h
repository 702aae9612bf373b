// The application object and the process entry point.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/ours/startup.h"
#include "platform/process.h"

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();

    // Returns FALSE to end the process without a message loop of the library's own.
    virtual BOOL InitInstance();
    // The application's message loop, until a quit message arrives.
    virtual int Run();
    // The process exit code: by default, the code the last quit message carried.
    virtual int ExitInstance();

    CWnd* m_pMainWnd = nullptr;
};

// The one application object.
CWinApp* AfxGetApp();
// The application's title: the executable's file name without its extension.
LPCWSTR AfxGetAppName();

// The module whose resources the client uses: the executable itself.
HMODULE AfxGetResourceHandle();

