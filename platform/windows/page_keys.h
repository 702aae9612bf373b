// Keys a page leaves alone, on the system's control: a listener on each page's window hears a key going down after
// the page's own listeners, and sends those whose default no script of the page prevented on to the control's
// parent window, as a WM_KEYDOWN.
#pragma once

#include "platform/browser.h"
#include "platform/com.h"

class PageKeys {
public:
    PageKeys(IWebBrowser2* browser, HWND container) : browser_(browser), container_(container) {}

    // DocumentComplete's arguments: a page of the control itself, not of one of its frames, listens from now on.
    void DocumentComplete(const DISPPARAMS* params);

private:
    IWebBrowser2* browser_;
    HWND container_;
};
