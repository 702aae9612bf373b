// Window classes: those the program registers and the system's predefined ones, each with its window procedure.
#pragma once

#include "platform/windows.h"

// The class of the browser control's window, which shows the backend's browser view.
inline constexpr WCHAR kBrowserControlClass[] = TEXT("BrowserControl");

namespace core {

// The class of that name, predefined or registered; null for a name nobody registered.
const WNDCLASSEXW* FindWindowClass(LPCWSTR name);

}  // namespace core

// The window procedures of the predefined classes.
LRESULT CALLBACK ButtonWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HotKeyWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK BrowserControlWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
