// Hosted controls: their sites and the site manager, the browser control made from a dialog template, the
// site's automation calls and the BeforeNavigate2 event.
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/afx/occ.h"
#include "platform/afx/control_site.h"
#include "platform/emulator/driver.h"
#include "platform/emulator/window_object.h"
#include "platform/ours/text.h"
#include "platform/ours/variant.h"

namespace {

COccManager* g_manager = nullptr;
std::unordered_map<HWND, std::unique_ptr<COleControlSite>> g_sites;
// One container for each window that holds controls; it goes with that window's last site.
std::unordered_map<HWND, std::unique_ptr<COleControlContainer>> g_containers;

COleControlContainer* ContainerOf(HWND window)
{
    auto& container = g_containers[window];
    if (!container) container = std::make_unique<COleControlContainer>(window);
    return container.get();
}

// A string argument, given directly or in a variant by reference.
const VARIANT* StringArgument(const VARIANT& arg)
{
    const VARIANT* v = arg.vt == (VT_BYREF | VT_VARIANT) ? arg.pvarVal : &arg;
    return v && v->vt == VT_BSTR && v->bstrVal ? v : nullptr;
}

}  // namespace

COleControlSite::COleControlSite(COleControlContainer* container) : m_pCtrlCont(container) {}

COleControlSite::~COleControlSite() = default;

HRESULT COleControlSite::QueryInterface(REFIID, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    return E_NOINTERFACE;
}

// Arguments come the COM way, the last one first. Navigate's variants are not used: the client never passes
// flags, a target frame, post data or headers.
void COleControlSite::InvokeHelper(DISPID dispid, WORD flags, DISPPARAMS* params)
{
    if (!core::Lookup(m_hWnd) || !(flags & DISPATCH_METHOD)) return;
    switch (dispid) {
    case DISPID_NAVIGATE:
        if (params && params->cArgs > 0) {
            if (const VARIANT* url = StringArgument(params->rgvarg[params->cArgs - 1])) {
                core::TheDriver().NavigateBrowserView(m_hWnd, WString(url->bstrVal, SysStringLen(url->bstrVal)));
            }
        }
        break;
    case DISPID_REFRESH: core::TheDriver().ReloadBrowserView(m_hWnd); break;
    default: break;
    }
}

COleControlSite* COccManager::CreateSite(COleControlContainer* container) { return new COleControlSite(container); }

void AfxEnableControlContainer(COccManager* manager) { g_manager = manager; }

COccManager* AfxGetOccManager() { return g_manager; }

HWND AfxCreateControl(HWND dialog, const DialogItemTemplate& item)
{
    if (!item.className || WStringView(item.className) != kWebBrowserClassId) return nullptr;
    HWND hwnd = CreateWindowExW(0, item.className, item.text, (item.style | WS_CHILD) & ~WS_VISIBLE,
                                DialogUnitsToPixelsX(item.x), DialogUnitsToPixelsY(item.y),
                                DialogUnitsToPixelsX(item.cx), DialogUnitsToPixelsY(item.cy), dialog,
                                reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)), nullptr, nullptr);
    if (!hwnd) return nullptr;
    COleControlContainer* container = ContainerOf(dialog);
    COleControlSite* site = g_manager ? g_manager->CreateSite(container) : new COleControlSite(container);
    site->m_hWnd = hwnd;
    g_sites[hwnd].reset(site);
    if (!core::TheDriver().CreateBrowserView(hwnd)) {
        core::ForgetControl(hwnd);
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (item.style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

COleControlSite* AfxGetControlSite(HWND hwnd) { return core::ControlSiteOf(hwnd); }

BeforeNavigate2Args UnpackBeforeNavigate2(DISPPARAMS* params)
{
    if (!params || params->cArgs != 7) return {};
    auto arg = [params](UINT i) -> VARIANT& { return params->rgvarg[params->cArgs - 1 - i]; };
    auto variant = [&](UINT i) { return arg(i).vt == (VT_BYREF | VT_VARIANT) ? arg(i).pvarVal : &arg(i); };
    return {arg(0).vt == VT_DISPATCH ? arg(0).pdispVal : nullptr,
            variant(1),
            variant(2),
            variant(3),
            variant(4),
            variant(5),
            arg(6).vt == (VT_BYREF | VT_BOOL) ? arg(6).pboolVal : nullptr};
}

DocumentCompleteArgs UnpackDocumentComplete(DISPPARAMS* params)
{
    if (!params || params->cArgs != 2) return {};
    VARIANT& browser = params->rgvarg[1];
    VARIANT& url = params->rgvarg[0];
    return {browser.vt == VT_DISPATCH ? browser.pdispVal : nullptr,
            url.vt == (VT_BYREF | VT_VARIANT) ? url.pvarVal : &url};
}

namespace core {

COleControlSite* ControlSiteOf(HWND hwnd)
{
    auto it = g_sites.find(hwnd);
    return it == g_sites.end() ? nullptr : it->second.get();
}

namespace {

// The dialog that holds a hosted control, to which its events go; null for any other window.
CDialog* HostDialogOf(HWND hwnd)
{
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(GetParent(hwnd)));
    return dialog && ControlSiteOf(hwnd) ? dialog : nullptr;
}

// There is no frame object to hand over, so an event's browser argument is null for the page and its frames alike.
VARIANT NoBrowser()
{
    VARIANT browser;
    VariantInit(&browser);
    browser.vt = VT_DISPATCH;
    browser.pdispVal = nullptr;
    return browser;
}

}  // namespace

// The event goes to the dialog synchronously, so that its answer decides the navigation.
bool RaiseBeforeNavigate2(HWND hwnd, const WString& url, const WString& targetFrame)
{
    CDialog* dialog = HostDialogOf(hwnd);
    if (!dialog) return false;
    VARIANT address = BstrVariant(url);
    VARIANT flags;
    VariantInit(&flags);
    flags.vt = VT_I4;
    flags.lVal = 0;
    VARIANT frame = BstrVariant(targetFrame);
    VARIANT postData;
    VariantInit(&postData);
    VARIANT headers = BstrVariant(TEXT(""));
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT args[7];
    args[6] = NoBrowser();
    args[5] = ByRefVariant(&address);
    args[4] = ByRefVariant(&flags);
    args[3] = ByRefVariant(&frame);
    args[2] = ByRefVariant(&postData);
    args[1] = ByRefVariant(&headers);
    VariantInit(&args[0]);
    args[0].vt = VT_BYREF | VT_BOOL;
    args[0].pboolVal = &cancel;
    DISPPARAMS params{args, nullptr, 7, 0};
    dialog->OnControlEvent(GetDlgCtrlID(hwnd), DISPID_BEFORENAVIGATE2, &params);
    for (VARIANT* v : {&address, &flags, &frame, &postData, &headers}) VariantClear(v);
    return cancel != VARIANT_FALSE;
}

void RaiseDocumentComplete(HWND hwnd, const WString& url)
{
    CDialog* dialog = HostDialogOf(hwnd);
    if (!dialog) return;
    VARIANT address = BstrVariant(url);
    VARIANT args[2];
    args[1] = NoBrowser();
    args[0] = ByRefVariant(&address);
    DISPPARAMS params{args, nullptr, 2, 0};
    dialog->OnControlEvent(GetDlgCtrlID(hwnd), DISPID_DOCUMENTCOMPLETE, &params);
    VariantClear(&address);
}

void ForgetControl(HWND hwnd)
{
    auto it = g_sites.find(hwnd);
    if (it == g_sites.end()) return;
    COleControlContainer* container = it->second->m_pCtrlCont;
    g_sites.erase(it);
    for (const auto& [other, site] : g_sites) {
        if (site->m_pCtrlCont == container) return;
    }
    std::erase_if(g_containers, [container](const auto& entry) { return entry.second.get() == container; });
}

}  // namespace core
