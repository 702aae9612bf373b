#include "platform/windows/hosted_browser.h"

namespace {

// The control needs OLE on its thread. Once a control has made it ready it stays so for the thread's life: the
// system would unload the control's library at the last uninitialisation while the host still holds references.
// Downloads no click or key of the player's set off are blocked by the control itself, for this process only.
void EnsureOle()
{
    thread_local const HRESULT ready = OleInitialize(nullptr);
    (void)ready;
    static const HRESULT restricted = CoInternetSetFeatureEnabled(FEATURE_RESTRICT_FILEDOWNLOAD, SET_FEATURE_ON_PROCESS,
                                                                  TRUE);
    (void)restricted;
}

}  // namespace

HostedBrowser::HostedBrowser(HWND container) : container_(container) {}

std::unique_ptr<HostedBrowser> HostedBrowser::Host(HWND container, IUnknown* hostSite, IDispatch* hostEvents)
{
    EnsureOle();
    std::unique_ptr<HostedBrowser> hosted(new HostedBrowser(container));
    if (!hosted->Activate(hostSite)) return nullptr;
    hosted->Connect(hostEvents);
    return hosted;
}

// The control asks for its site before it loads anything, so the site comes first.
bool HostedBrowser::Activate(IUnknown* hostSite)
{
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&object_)))) {
        return false;
    }
    site_ = new BrowserSite(container_, hostSite);
    if (FAILED(object_->SetClientSite(site_))) return false;
    IPersistStreamInit* persist = nullptr;
    if (SUCCEEDED(object_->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)))) {
        persist->InitNew();
        persist->Release();
    }
    RECT place{};
    GetClientRect(container_, &place);
    if (FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_, 0, container_, &place))) return false;
    if (FAILED(object_->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_)))) return false;
    // A file dropped on the control would replace the page with the file.
    browser_->put_RegisterAsDropTarget(VARIANT_FALSE);
    return true;
}

void HostedBrowser::Connect(IDispatch* hostEvents)
{
    recovery_ = std::make_unique<SiteDownRecovery>(container_, browser_);
    pageKeys_ = std::make_unique<PageKeys>(browser_, container_);
    sink_ = new BrowserEventSink(hostEvents, recovery_.get(), pageKeys_.get());
    IConnectionPointContainer* points = nullptr;
    if (FAILED(object_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points)))) return;
    if (SUCCEEDED(points->FindConnectionPoint(DIID_DWebBrowserEvents2, &events_)) &&
        FAILED(events_->Advise(sink_, &cookie_))) {
        events_->Release();
        events_ = nullptr;
    }
    points->Release();
}

// Events stop first; then the control leaves its place and its site, and the host's objects are let go of
// before the class library deletes them.
HostedBrowser::~HostedBrowser()
{
    if (events_) {
        events_->Unadvise(cookie_);
        events_->Release();
    }
    if (sink_) {
        sink_->Disconnect();
        sink_->Release();
    }
    if (browser_) browser_->Release();
    if (object_) {
        RECT place{};
        GetClientRect(container_, &place);
        object_->DoVerb(OLEIVERB_HIDE, nullptr, site_, 0, container_, &place);
        object_->Close(OLECLOSE_NOSAVE);
        object_->SetClientSite(nullptr);
        object_->Release();
    }
    if (site_) {
        site_->Disconnect();
        site_->Release();
    }
}

IDispatch* HostedBrowser::Automation() const
{
    browser_->AddRef();
    return browser_;
}

void HostedBrowser::FitContainer()
{
    IOleInPlaceObject* inPlace = nullptr;
    if (FAILED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) return;
    RECT place{};
    GetClientRect(container_, &place);
    inPlace->SetObjectRects(&place, &place);
    inPlace->Release();
}

void HostedBrowser::Focus()
{
    RECT place{};
    GetClientRect(container_, &place);
    object_->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site_, 0, container_, &place);
}

bool HostedBrowser::TranslateAccelerator(MSG* msg)
{
    IOleInPlaceActiveObject* active = nullptr;
    if (FAILED(browser_->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&active)))) return false;
    const bool taken = active->TranslateAccelerator(msg) == S_OK;
    active->Release();
    return taken;
}

void HostedBrowser::TimerFired(UINT_PTR timer) { recovery_->TimerFired(timer); }
