// The sites of hosted controls: what a browser control's view asks of the core.
#pragma once

#include <string>

#include "platform/afx/occ.h"
#include "platform/ours/text.h"

namespace core {

// The site of a control window, or null.
COleControlSite* ControlSiteOf(HWND hwnd);
// Raises BeforeNavigate2 at the dialog that holds the control; true when the navigation is cancelled.
bool RaiseBeforeNavigate2(HWND hwnd, const WString& url, const WString& targetFrame);
// Raises DocumentComplete at the dialog that holds the control: the page, or the page shown in its place, has loaded.
void RaiseDocumentComplete(HWND hwnd, const WString& url);
// The control window's view is gone; its site goes with it.
void ForgetControl(HWND hwnd);

}  // namespace core
