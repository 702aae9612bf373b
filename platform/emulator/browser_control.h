// The browser control's window: what its view asks of the host and raises at it.
#pragma once

#include "platform/com.h"
#include "platform/ours/text.h"
#include "platform/windows.h"

namespace core {

// The host's site of a browser control window, which answers QueryInterface for the host's interfaces; null for
// any other window.
IUnknown* BrowserClientSite(HWND hwnd);
// Raises BeforeNavigate2 at the host; true when the host cancels the navigation.
bool RaiseBeforeNavigate2(HWND hwnd, const WString& url, const WString& targetFrame);
// Raises DocumentComplete at the host: the page, or the page shown in its place, has loaded.
void RaiseDocumentComplete(HWND hwnd, const WString& url);

}  // namespace core
