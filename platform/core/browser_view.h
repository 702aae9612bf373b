// The browser control's seam: what the core asks of the backend's browser view, and what the view asks back.
#pragma once

#include <string>

#include "platform/browser.h"

namespace core {

// Backend: creates the view of a browser control window and shows it in the window's place. The site answers
// the view's questions for as long as the window lives.
bool CreateBrowserView(HWND hwnd);
void NavigateBrowserView(HWND hwnd, const std::u16string& url);
void ReloadBrowserView(HWND hwnd);
// Backend: moves the desktop's keyboard focus with the core's, onto a child's own widget or off every widget.
void FocusChildWidget(HWND hwnd);

// Core: the site of a control window, or null.
COleControlSite* ControlSiteOf(HWND hwnd);
// Core: raises BeforeNavigate2 at the dialog that holds the control; true when the navigation is cancelled.
bool RaiseBeforeNavigate2(HWND hwnd, const std::u16string& url, const std::u16string& targetFrame);
// Core: the control window's view is gone; its site goes with it.
void ForgetControl(HWND hwnd);

}  // namespace core
