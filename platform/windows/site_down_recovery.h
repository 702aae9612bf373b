// What the hosted browser control does when its page's site cannot be reached or fails: instead of the control's
// own error page it shows the client's site-down page, and asks for the failed address again after a growing wait.
// Every step runs from the container's timers, once the control's event has returned: the control is never asked
// to navigate or to load a document from inside its own event.
#pragma once

#include <string>

#include "platform/browser.h"
#include "platform/com.h"
#include "platform/shared/page_recovery.h"

// True for the statuses of a failed navigation that mean the site could not be reached or answered with a server
// error; a status that says nothing of the site (the control cannot show such a page, say) is not one.
bool SiteUnreachable(LONG status);

class SiteDownRecovery {
public:
    // The timers on the container window: the failed address asked for again, and the next step of showing the
    // site-down page.
    static constexpr UINT_PTR kRetryTimer = 1;
    static constexpr UINT_PTR kStepTimer = 2;

    // browser is the control in container, kept without a reference: the hosting outlives this.
    SiteDownRecovery(HWND container, IWebBrowser2* browser);
    ~SiteDownRecovery();
    SiteDownRecovery(const SiteDownRecovery&) = delete;
    SiteDownRecovery& operator=(const SiteDownRecovery&) = delete;

    // An event the control raised, after the host has seen it.
    void Seen(DISPID id, DISPPARAMS* params);
    // One of the container's timers went off.
    void TimerFired(UINT_PTR timer);

private:
    void NavigationFailed(IDispatch* browser, const std::wstring& url, LONG status, VARIANT_BOOL* cancel);
    void NavigationStarting(IDispatch* browser, const std::wstring& url, const VARIANT_BOOL* cancel);
    void DocumentComplete(IDispatch* browser, const std::wstring& url);
    bool TopLevel(IDispatch* browser) const;
    void Retry();
    void TakeStep();
    void NavigateTo(const std::wstring& address);
    void WriteDocument();
    void StopRetry();

    // What the step timer does next.
    enum class Step { kNone, kOpenBlank, kWritePage };

    HWND container_;
    IWebBrowser2* browser_;
    PageRecovery recovery_;
    std::wstring failedAddress_;  // what the retry asks for; empty while none is due
    std::string pendingPage_;     // the site-down page, until its blank document is ready for it
    Step step_ = Step::kNone;
};
