// The shell: opening addresses and the tray icon.
#pragma once

#include "platform/com.h"
#include "platform/types.h"

// Opens a web address in the desktop's default browser. Returns a value above 32, as a handle, on success.
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, int showCmd);

// The arguments of a command line, split as the C runtime splits a program's: an array of count pointers to
// terminated strings, in one block that LocalFree releases; null when the line is null or memory runs out.
LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* count);

constexpr DWORD NIM_ADD = 0x0;
constexpr DWORD NIM_DELETE = 0x2;
constexpr UINT NIF_MESSAGE = 0x1;
constexpr UINT NIF_ICON = 0x2;
constexpr UINT NIF_TIP = 0x4;

struct NOTIFYICONDATAW {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    WCHAR szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    WCHAR szInfo[256];
    union {
        UINT uTimeout;
        UINT uVersion;
    };
    WCHAR szInfoTitle[64];
    DWORD dwInfoFlags;
    GUID guidItem;
    HICON hBalloonIcon;
};

// Adds or removes a tray icon. A left press on the icon posts uCallbackMessage to hWnd with uID in wParam
// and WM_LBUTTONDOWN in lParam.
BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data);
