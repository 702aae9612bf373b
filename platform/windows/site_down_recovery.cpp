#include "platform/windows/site_down_recovery.h"

#include <shlwapi.h>

#include <utility>

#include "platform/ours/web_browser.h"
#include "platform/shared/error_page.h"

namespace {

constexpr WCHAR kBlankPage[] = L"about:blank";

std::wstring Text(const VARIANT* value)
{
    return value && value->vt == VT_BSTR && value->bstrVal ? value->bstrVal : L"";
}

// Falls back to 0, which SiteUnreachable does not count as an outage.
LONG Number(const VARIANT* value) { return value && value->vt == VT_I4 ? value->lVal : 0; }

// The same COM object whichever of its interfaces each pointer is.
bool SameObject(IUnknown* one, IUnknown* other)
{
    IUnknown* oneIdentity = nullptr;
    IUnknown* otherIdentity = nullptr;
    // COM promises equal pointers for one object only when both are asked for as IUnknown.
    const bool same = SUCCEEDED(one->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&oneIdentity))) &&
                      SUCCEEDED(other->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&otherIdentity))) &&
                      oneIdentity == otherIdentity;
    if (oneIdentity) oneIdentity->Release();
    if (otherIdentity) otherIdentity->Release();
    return same;
}

}  // namespace

bool SiteUnreachable(LONG status)
{
    // A 503 is caught here; a 404 matches nothing below either, so it is left to the control.
    if (status >= 500 && status <= 599) return true;
    switch (static_cast<HRESULT>(status)) {
    case INET_E_CANNOT_CONNECT:
    case INET_E_RESOURCE_NOT_FOUND:
    case INET_E_CONNECTION_TIMEOUT:
    case INET_E_DOWNLOAD_FAILURE:
    case INET_E_DATA_NOT_AVAILABLE: return true;
    default: return false;
    }
}

SiteDownRecovery::SiteDownRecovery(HWND container, IWebBrowser2* browser) : container_(container), browser_(browser) {}

// The timers belong to the window and would otherwise go on after this object.
SiteDownRecovery::~SiteDownRecovery() { StopRetry(); }

void SiteDownRecovery::Seen(DISPID id, DISPPARAMS* params)
{
    if (id == DISPID_NAVIGATEERROR) {
        const NavigateErrorArgs a = UnpackNavigateError(params);
        if (a.browser) NavigationFailed(a.browser, Text(a.url), Number(a.statusCode), a.cancel);
    } else if (id == DISPID_BEFORENAVIGATE2) {
        const BeforeNavigate2Args a = UnpackBeforeNavigate2(params);
        if (a.browser) NavigationStarting(a.browser, Text(a.url), a.cancel);
    } else if (id == DISPID_DOCUMENTCOMPLETE) {
        const DocumentCompleteArgs a = UnpackDocumentComplete(params);
        if (a.browser) DocumentComplete(a.browser, Text(a.url));
    }
}

// The control's own error page is cancelled; the site-down page stands in a blank document until the retry.
void SiteDownRecovery::NavigationFailed(IDispatch* browser, const std::wstring& url, LONG status, VARIANT_BOOL* cancel)
{
    // A failed frame inside a page is left alone, as TopLevel is false for it.
    if (!cancel || !SiteUnreachable(status) || !TopLevel(browser)) return;
    *cancel = VARIANT_TRUE;
    // One wait serves both the page text and the retry timer: 5 seconds would become 5000
    // milliseconds below.
    const std::chrono::seconds wait = recovery_.Failed(PageRecovery::Clock::now());
    pendingPage_ = ErrorPageHtml(PageTrouble::kUnreachable, wait);
    failedAddress_ = url;
    step_ = Step::kOpenBlank;
    SetTimer(container_, kStepTimer, 0, nullptr);
    SetTimer(container_, kRetryTimer, static_cast<UINT>(std::chrono::milliseconds(wait).count()), nullptr);
}

// Another page asked for while the site-down page waits replaces it, and its retry with it.
void SiteDownRecovery::NavigationStarting(IDispatch* browser, const std::wstring& url, const VARIANT_BOOL* cancel)
{
    // The blank page is passed over because TakeStep opens it itself; taken for a new page, it
    // would drop the text about to be written and the retry.
    if ((cancel && *cancel) || !TopLevel(browser) || url == kBlankPage) return;
    StopRetry();
    pendingPage_.clear();
}

void SiteDownRecovery::DocumentComplete(IDispatch* browser, const std::wstring& url)
{
    if (!TopLevel(browser)) return;
    // A blank document is not reported as loaded. Once WriteDocument has emptied pendingPage_, a
    // further blank completion sets no step.
    if (url != kBlankPage) {
        recovery_.Loaded(PageRecovery::Clock::now());
    } else if (!pendingPage_.empty()) {
        step_ = Step::kWritePage;
        SetTimer(container_, kStepTimer, 0, nullptr);
    }
}

void SiteDownRecovery::TimerFired(UINT_PTR timer)
{
    if (timer == kRetryTimer) Retry();
    if (timer == kStepTimer) TakeStep();
}

// The blank document is asked for, or the page written into it, unless another page was asked for meanwhile.
void SiteDownRecovery::TakeStep()
{
    // Windows timers repeat until killed, and a step is to run once.
    KillTimer(container_, kStepTimer);
    // Reset before acting, so that a step set by an event during the navigation is not
    // overwritten.
    const Step step = std::exchange(step_, Step::kNone);
    if (pendingPage_.empty()) return;
    if (step == Step::kOpenBlank) NavigateTo(kBlankPage);
    if (step == Step::kWritePage) WriteDocument();
}

void SiteDownRecovery::Retry()
{
    // Copied first, since StopRetry clears the member.
    const std::wstring address = failedAddress_;
    StopRetry();
    if (!address.empty()) NavigateTo(address);
}

void SiteDownRecovery::NavigateTo(const std::wstring& address)
{
    BSTR url = SysAllocString(address.c_str());
    browser_->Navigate(url, nullptr, nullptr, nullptr, nullptr);
    SysFreeString(url);
}

bool SiteDownRecovery::TopLevel(IDispatch* browser) const { return SameObject(browser, browser_); }

// The page goes into the blank document as a stream of UTF-8, which its own meta element names.
void SiteDownRecovery::WriteDocument()
{
    // Taken out before anything can fail: on an early return the page is dropped, while the retry
    // stays due.
    const std::string page = std::move(pendingPage_);
    pendingPage_.clear();
    IDispatch* document = nullptr;
    if (FAILED(browser_->get_Document(&document)) || !document) return;
    IPersistStreamInit* persist = nullptr;
    if (SUCCEEDED(document->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)))) {
        if (IStream* stream =
                SHCreateMemStream(reinterpret_cast<const BYTE*>(page.data()), static_cast<UINT>(page.size()))) {
            persist->InitNew();
            persist->Load(stream);
            stream->Release();
        }
        persist->Release();
    }
    document->Release();
}

// Works with nothing due as well. pendingPage_ is left alone; NavigationStarting clears it
// separately.
void SiteDownRecovery::StopRetry()
{
    KillTimer(container_, kRetryTimer);
    KillTimer(container_, kStepTimer);
    step_ = Step::kNone;
    failedAddress_.clear();
}
