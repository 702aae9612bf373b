// The browser control's view on WebKitGTK.
#pragma once

#include <string>

#include "platform/ours/text.h"
#include "platform/types.h"

// Creates the view of a browser control window and shows it in the window's place.
bool CreateWebView(HWND hwnd);
void NavigateWebView(HWND hwnd, const WString& url);
void ReloadWebView(HWND hwnd);
// The window's message for input the view holds is being dispatched: the page gets the input now, as the message
// names it (a button rewritten by pre-translation acts as that button).
void DeliverHeldWebViewInput(HWND hwnd, UINT message);
