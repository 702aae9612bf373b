/*
 * Acts as the site an embedded browser control talks to: it supplies the container window and the
 * in-place frame itself, and passes requests for page behaviour and document commands to the
 * host's site. Those requests arrive through QueryInterface or QueryService, and both stop
 * reaching the host once Disconnect has run. The object is reference counted and deletes itself,
 * so it can outlast the host's site. Most other callbacks give fixed answers.
 */
#include "platform/windows/browser_site.h"

#include "platform/windows/download_refusal.h"

namespace {

// What the host's site answers for: how pages look and behave, and the commands their documents send.
bool IsHostInterface(REFIID iid) { return iid == IID_IDocHostUIHandler || iid == IID_IOleCommandTarget; }

}  // namespace

BrowserSite::BrowserSite(HWND container, IUnknown* hostSite) : container_(container), hostSite_(hostSite)
{
    hostSite_->AddRef();
}

BrowserSite::~BrowserSite() { Disconnect(); }

// Clearing the pointer makes a second call harmless, which matters because the destructor calls
// this again.
void BrowserSite::Disconnect()
{
    if (hostSite_) hostSite_->Release();
    hostSite_ = nullptr;
}

HRESULT BrowserSite::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    // Each interface is a separate base with its own pointer, so the cast must match the id asked
    // for. IUnknown is always answered through the same base, since COM compares that pointer to
    // tell objects apart.
    if (iid == IID_IUnknown || iid == IID_IOleClientSite) {
        *object = static_cast<IOleClientSite*>(this);
    } else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite) {
        *object = static_cast<IOleInPlaceSite*>(this);
    } else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame) {
        *object = static_cast<IOleInPlaceFrame*>(this);
    } else if (iid == IID_IServiceProvider) {
        *object = static_cast<IServiceProvider*>(this);
    } else if (IsHostInterface(iid) && hostSite_) {
        // The host's object adds the reference for the caller, so this path must return before the
        // AddRef below.
        return hostSite_->QueryInterface(iid, object);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG BrowserSite::AddRef() { return ++refs_; }

ULONG BrowserSite::Release()
{
    // The count is kept in a local because the members are gone after the delete.
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

HRESULT BrowserSite::SaveObject() { return E_NOTIMPL; }
HRESULT BrowserSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
}
HRESULT BrowserSite::GetContainer(IOleContainer** container)
{
    if (container) *container = nullptr;
    return E_NOINTERFACE;
}
HRESULT BrowserSite::ShowObject() { return S_OK; }
HRESULT BrowserSite::OnShowWindow(BOOL) { return S_OK; }
HRESULT BrowserSite::RequestNewObjectLayout() { return E_NOTIMPL; }

HRESULT BrowserSite::GetWindow(HWND* window)
{
    if (!window) return E_POINTER;
    *window = container_;
    return S_OK;
}
HRESULT BrowserSite::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

HRESULT BrowserSite::CanInPlaceActivate() { return S_OK; }
HRESULT BrowserSite::OnInPlaceActivate() { return S_OK; }
HRESULT BrowserSite::OnUIActivate() { return S_OK; }

// The control fills the container's client area; the frame is the container's top-level window.
HRESULT BrowserSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                      LPRECT clip, LPOLEINPLACEFRAMEINFO info)
{
    if (!frame || !document || !position || !clip || !info) return E_POINTER;
    *frame = this;
    // The frame pointer handed out is a reference the caller releases.
    AddRef();
    *document = nullptr;
    // Client coordinates start at zero: an 800 by 600 container gives 0, 0, 800, 600 for both
    // position and clip.
    GetClientRect(container_, position);
    *clip = *position;
    info->cb = sizeof(OLEINPLACEFRAMEINFO);
    info->fMDIApp = FALSE;
    info->hwndFrame = GetAncestor(container_, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

HRESULT BrowserSite::Scroll(SIZE) { return E_NOTIMPL; }
HRESULT BrowserSite::OnUIDeactivate(BOOL) { return S_OK; }
HRESULT BrowserSite::OnInPlaceDeactivate() { return S_OK; }
HRESULT BrowserSite::DiscardUndoState() { return E_NOTIMPL; }
HRESULT BrowserSite::DeactivateAndUndo() { return E_NOTIMPL; }
// The container decides where the control goes: it follows the container's size.
HRESULT BrowserSite::OnPosRectChange(LPCRECT) { return S_OK; }

HRESULT BrowserSite::GetBorder(LPRECT) { return E_NOTIMPL; }
// Tells the control that there is no room for toolbars around it.
HRESULT BrowserSite::RequestBorderSpace(LPCBORDERWIDTHS) { return INPLACE_E_NOTOOLSPACE; }
HRESULT BrowserSite::SetBorderSpace(LPCBORDERWIDTHS) { return E_NOTIMPL; }
HRESULT BrowserSite::SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) { return S_OK; }
HRESULT BrowserSite::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) { return E_NOTIMPL; }
HRESULT BrowserSite::SetMenu(HMENU, HOLEMENU, HWND) { return S_OK; }
HRESULT BrowserSite::RemoveMenus(HMENU) { return E_NOTIMPL; }
HRESULT BrowserSite::SetStatusText(LPCOLESTR) { return S_OK; }
HRESULT BrowserSite::EnableModeless(BOOL) { return S_OK; }
// S_FALSE reports the keystroke as not handled here, so it is not swallowed.
HRESULT BrowserSite::TranslateAccelerator(LPMSG, WORD) { return S_FALSE; }

// Downloads are refused here, below the host; the host's own interfaces come from the host.
HRESULT BrowserSite::QueryService(REFGUID service, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (service == SID_SDownloadManager) {
        DownloadRefusal* refusal = new DownloadRefusal;
        const HRESULT hr = refusal->QueryInterface(iid, object);
        // Drops the reference held here. After a successful QueryInterface the caller's own
        // reference keeps the object alive; after a failed one nothing does.
        refusal->Release();
        return hr;
    }
    // Checks the id asked for, not the service, so the host's interfaces are found under whatever
    // service id the control names.
    if (!IsHostInterface(iid) || !hostSite_) return E_NOINTERFACE;
    return hostSite_->QueryInterface(iid, object);
}
