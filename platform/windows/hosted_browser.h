// The system's web browser control hosted in a container window: made, given its site, activated in place and
// connected to the host's events; placed, focused and offered keys as the container is; let go of in order.
#pragma once

#include <memory>

#include "platform/browser.h"
#include "platform/com.h"
#include "platform/windows/browser_event_sink.h"
#include "platform/windows/browser_site.h"
#include "platform/windows/page_keys.h"
#include "platform/windows/site_down_recovery.h"

class HostedBrowser {
public:
    // The control in container, asking hostSite for the host's interfaces and raising its events at hostEvents;
    // null when the system has no such control or it cannot be activated.
    static std::unique_ptr<HostedBrowser> Host(HWND container, IUnknown* hostSite, IDispatch* hostEvents);
    ~HostedBrowser();
    HostedBrowser(const HostedBrowser&) = delete;
    HostedBrowser& operator=(const HostedBrowser&) = delete;

    // The control's automation object, with a reference for the caller.
    IDispatch* Automation() const;
    // The control fills the container's client area.
    void FitContainer();
    // The control takes the keyboard focus.
    void Focus();
    // Offers a key to the control's accelerators (Tab through a page's fields, F5); true when the control took it.
    bool TranslateAccelerator(MSG* msg);
    // One of the container's timers went off: the recovery of a page whose site was down goes on.
    void TimerFired(UINT_PTR timer);

private:
    explicit HostedBrowser(HWND container);
    bool Activate(IUnknown* hostSite);
    void Connect(IDispatch* hostEvents);

    HWND container_;
    BrowserSite* site_ = nullptr;
    BrowserEventSink* sink_ = nullptr;
    IOleObject* object_ = nullptr;
    IWebBrowser2* browser_ = nullptr;
    IConnectionPoint* events_ = nullptr;
    DWORD cookie_ = 0;
    std::unique_ptr<SiteDownRecovery> recovery_;
    std::unique_ptr<PageKeys> pageKeys_;
};
