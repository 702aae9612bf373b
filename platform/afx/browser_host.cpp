// What a browser control's view asks of its host, answered by the control's site and the dialog that holds it.
#include "platform/afx/control_site.h"
#include "platform/browser.h"
#include "platform/emulator/driver.h"

namespace core {

IDocHostUIHandler* HostUIHandlerOf(HWND browser)
{
    void* handler = nullptr;
    COleControlSite* site = ControlSiteOf(browser);
    if (!site || FAILED(site->QueryInterface(IID_IDocHostUIHandler, &handler))) return nullptr;
    return static_cast<IDocHostUIHandler*>(handler);
}

bool DeliverBeforeNavigate2(HWND browser, const WString& url, const WString& targetFrame)
{
    return RaiseBeforeNavigate2(browser, url, targetFrame);
}

void DeliverDocumentComplete(HWND browser, const WString& url) { RaiseDocumentComplete(browser, url); }

void DeliverBrowserViewGone(HWND browser) { ForgetControl(browser); }

}  // namespace core
