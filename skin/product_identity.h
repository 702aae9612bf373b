// The product's name and icon on the client's top-level windows: taskbars and task switchers list them by these.
#pragma once

#include "platform/afx/wnd.h"

inline constexpr WCHAR kProductTitle[] = TEXT("奥维尔");

// Gives the window the product's name as its text and the icon as its large and small icon.
void ShowProductIdentity(CWnd& window, HICON icon);
