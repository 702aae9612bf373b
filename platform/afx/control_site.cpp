// Hosted controls: their containers and sites, the site manager, the browser control made from a dialog template,
// and the sink that hands the control's events to the dialog's event sink map.
#include "platform/afx/control_site.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ours/browser_control.h"
#include "platform/ours/text.h"
#include "platform/ours/variant.h"

namespace {

COccManager* g_manager = nullptr;

// Each window that holds controls has one container, which holds a reference to each site of its controls.
struct Container {
    // Held by pointer so that the address each site keeps in m_pCtrlCont stays valid when
    // g_containers grows and moves its elements.
    std::unique_ptr<COleControlContainer> container;
    std::vector<COleControlSite*> sites;
};
std::vector<Container> g_containers;

// Adds an empty container when the window has none. The reference points into g_containers, so it
// is good only until an element is added or erased there.
Container& ContainerOf(HWND window)
{
    auto it = std::find_if(g_containers.begin(), g_containers.end(),
                           [window](const Container& c) { return c.container->m_hWnd == window; });
    if (it != g_containers.end()) return *it;
    g_containers.push_back({std::make_unique<COleControlContainer>(window), {}});
    return g_containers.back();
}

// The dialog that holds a hosted control, to which its events go; null for any other window.
CDialog* HostDialogOf(const COleControlSite& site)
{
    if (!site.m_pCtrlCont) return nullptr;
    return dynamic_cast<CDialog*>(CWnd::FromHandle(site.m_pCtrlCont->m_hWnd));
}

}  // namespace

COleControlSite::COleControlSite(COleControlContainer* container) : m_pCtrlCont(container) {}

COleControlSite::~COleControlSite()
{
    if (m_pObject) m_pObject->Release();
}

HRESULT COleControlSite::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    // The reference is counted on the whole site, so holding this one interface keeps the site and
    // its event sink alive too.
    if (iid != IID_IUnknown) return E_NOINTERFACE;
    *object = static_cast<IUnknown*>(&m_xOleClientSite);
    InternalAddRef();
    return S_OK;
}

ULONG COleControlSite::InternalAddRef() { return ++m_dwRef; }

ULONG COleControlSite::InternalRelease()
{
    // The count is copied first because m_dwRef is gone once the site has been deleted.
    const ULONG left = --m_dwRef;
    if (left == 0) delete this;
    return left;
}

void COleControlSite::DetachFromContainer()
{
    // Clearing the pointer after the release keeps the destructor from releasing the object a
    // second time.
    if (m_pObject) m_pObject->Release();
    m_pObject = nullptr;
    m_hWnd = nullptr;
    m_pCtrlCont = nullptr;
}

void COleControlSite::InvokeHelper(DISPID dispid, WORD flags, DISPPARAMS* params)
{
    // After a detach, or once the control's window is destroyed, the call does nothing. The
    // member's result and any failure are dropped.
    if (!m_pObject || !IsWindow(m_hWnd)) return;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    m_pObject->Invoke(dispid, IID_NULL, 0, flags, params ? params : &none, nullptr, nullptr, nullptr);
}

BOOL COleControlSite::PreTranslateMessage(MSG* msg)
{
    // Other messages never reach the control: the range test fails first and the result is FALSE.
    const bool key = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    return key && TranslateBrowserAccelerator(m_hWnd, msg);
}

// The sink answers IUnknown with itself rather than with the client site, though both share the
// site's one count.
HRESULT COleControlSite::XEventSink::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = iid == IID_IUnknown || iid == IID_IDispatch ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT COleControlSite::XEventSink::GetTypeInfoCount(UINT* count)
{
    if (count) *count = 0;
    return S_OK;
}

HRESULT COleControlSite::XEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                            UINT*)
{
    // A control may still raise events after its window's container is gone. The site then has no
    // dialog, and the event is dropped with S_OK.
    CDialog* dialog = HostDialogOf(m_site);
    if (!dialog) return S_OK;
    dialog->OnControlEvent(GetDlgCtrlID(m_site.m_hWnd), id, params);
    return S_OK;
}

COleControlSite* COccManager::CreateSite(COleControlContainer* container) { return new COleControlSite(container); }

void AfxEnableControlContainer(COccManager* manager) { g_manager = manager; }

COccManager* AfxGetOccManager() { return g_manager; }

HWND AfxCreateControl(HWND dialog, const DialogItemTemplate& item)
{
    if (!item.className || WStringView(item.className) != kWebBrowserClassId) return nullptr;
    Container& container = ContainerOf(dialog);
    COleControlContainer* owner = container.container.get();
    // Without an installed manager the plain site is used. A new COleControlSite starts with one
    // reference, which becomes the container's when the site joins its list below.
    COleControlSite* site = g_manager ? g_manager->CreateSite(owner) : new COleControlSite(owner);
    const int x = DialogUnitsToPixelsX(item.x);
    const int y = DialogUnitsToPixelsY(item.y);
    // The template gives a size but RECT wants edges: a left of 10 pixels and a width of 200 make
    // a right edge of 210.
    const RECT place{x, y, x + DialogUnitsToPixelsX(item.cx), y + DialogUnitsToPixelsY(item.cy)};
    HWND hwnd = CreateBrowserControl(dialog, item.id, place, item.style, &site->m_xOleClientSite, &site->m_xEventSink,
                                     &site->m_pObject);
    if (!hwnd) {
        // Detaching releases any automation object already stored. The release then gives up the
        // site's first reference, so the site is deleted unless something else still holds it.
        site->DetachFromContainer();
        site->InternalRelease();
        return nullptr;
    }
    site->m_hWnd = hwnd;
    container.sites.push_back(site);
    return hwnd;
}

COleControlSite* AfxGetControlSite(HWND hwnd)
{
    for (const Container& c : g_containers) {
        for (COleControlSite* site : c.sites) {
            // IsWindow rules out a site whose control window was destroyed while the container
            // still lists it.
            if (site->m_hWnd == hwnd && IsWindow(hwnd)) return site;
        }
    }
    return nullptr;
}

// A site the control still holds outlives its container, answering for no window.
void AfxDestroyControlContainer(HWND window)
{
    auto it = std::find_if(g_containers.begin(), g_containers.end(),
                           [window](const Container& c) { return c.container->m_hWnd == window; });
    if (it == g_containers.end()) return;
    // The list is moved out and the container erased before any release, so code that a release
    // sets off no longer finds this container and cannot change the list being walked.
    const std::vector<COleControlSite*> sites = std::move(it->sites);
    g_containers.erase(it);
    for (COleControlSite* site : sites) {
        // Detaching comes first because the release may delete the site.
        site->DetachFromContainer();
        site->InternalRelease();
    }
}
