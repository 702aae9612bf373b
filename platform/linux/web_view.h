// The browser control's view on WebKitGTK.
#pragma once

#include <string>

#include "platform/ours/text.h"
#include "platform/types.h"

// Creates the view of a browser control window and shows it in the window's place.
bool CreateWebView(HWND hwnd);
void NavigateWebView(HWND hwnd, const WString& url);
void ReloadWebView(HWND hwnd);
