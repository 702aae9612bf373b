// The web browser control: a child window that shows the backend's browser view, with the host's site and event
// sink, and the automation object that takes Navigate and Refresh.
#include <unordered_map>

#include "platform/browser.h"
#include "platform/emulator/driver.h"
#include "platform/emulator/window_classes.h"
#include "platform/emulator/window_object.h"
#include "platform/ours/browser_control.h"
#include "platform/ours/variant.h"
#include "platform/ours/web_browser.h"

namespace {

// What the host handed the control; released with the control's window.
struct Host {
    IUnknown* site;
    IDispatch* events;
};
std::unordered_map<HWND, Host> g_hosts;

// A string argument, given directly or in a variant by reference.
const VARIANT* StringArgument(const VARIANT& arg)
{
    const VARIANT* v = arg.vt == (VT_BYREF | VT_VARIANT) ? arg.pvarVal : &arg;
    return v && v->vt == VT_BSTR && v->bstrVal ? v : nullptr;
}

// The control's automation object. Arguments come the COM way, the last one first; Navigate's optional arguments
// (flags, target frame, post data, headers) are not used.
class Automation final : public IDispatch {
public:
    explicit Automation(HWND hwnd) : hwnd_(hwnd) {}

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = iid == IID_IUnknown || iid == IID_IDispatch ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override
    {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        if (!core::Lookup(hwnd_) || !(flags & DISPATCH_METHOD)) return E_FAIL;
        switch (id) {
        case DISPID_NAVIGATE: {
            const VARIANT* url =
                params && params->cArgs > 0 ? StringArgument(params->rgvarg[params->cArgs - 1]) : nullptr;
            if (!url) return E_INVALIDARG;
            core::TheDriver().NavigateBrowserView(hwnd_, WString(url->bstrVal, SysStringLen(url->bstrVal)));
            return S_OK;
        }
        case DISPID_REFRESH: core::TheDriver().ReloadBrowserView(hwnd_); return S_OK;
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    ~Automation() = default;

    HWND hwnd_;
    ULONG refs_ = 1;
};

void ForgetHost(HWND hwnd)
{
    auto it = g_hosts.find(hwnd);
    if (it == g_hosts.end()) return;
    const Host host = it->second;
    g_hosts.erase(it);
    host.site->Release();
    host.events->Release();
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

VARIANT IntegerVariant(LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

// An event's Cancel: the host's answer goes to cancel.
VARIANT CancelVariant(VARIANT_BOOL* cancel)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_BOOL;
    v.pboolVal = cancel;
    return v;
}

// Raises one event at the host; its arguments come the COM way, the last one first. The host may let go of the
// control while it handles the event.
template <size_t N>
void Raise(IDispatch* events, DISPID id, VARIANT (&args)[N])
{
    events->AddRef();
    DISPPARAMS params{args, nullptr, static_cast<UINT>(N), 0};
    events->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    events->Release();
}

IDispatch* EventsOf(HWND hwnd)
{
    auto it = g_hosts.find(hwnd);
    return it == g_hosts.end() ? nullptr : it->second.events;
}

}  // namespace

HWND CreateBrowserControl(HWND parent, UINT id, const RECT& rect, DWORD style, IUnknown* clientSite, IDispatch* events,
                          IDispatch** automation)
{
    if (!clientSite || !events || !automation) return nullptr;
    *automation = nullptr;
    HWND hwnd = CreateWindowExW(0, kBrowserControlClass, TEXT(""), (style | WS_CHILD) & ~WS_VISIBLE, rect.left,
                                rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    if (!hwnd) return nullptr;
    clientSite->AddRef();
    events->AddRef();
    g_hosts[hwnd] = {clientSite, events};
    if (!core::TheDriver().CreateBrowserView(hwnd)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    *automation = new Automation(hwnd);
    if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

// The view takes its keys as their messages are dispatched to it: nothing is taken before.
BOOL TranslateBrowserAccelerator(HWND, MSG*) { return FALSE; }

// The control keeps every key: Enter in a page submits its form, and Tab moves through the page's fields. The
// view's own input reaches the page as its messages are dispatched.
LRESULT CALLBACK BrowserControlWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: core::TheDriver().DeliverHeldInput(hwnd, msg); return 0;
    case WM_NCDESTROY: ForgetHost(hwnd); break;
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

namespace core {

IUnknown* BrowserClientSite(HWND hwnd)
{
    auto it = g_hosts.find(hwnd);
    return it == g_hosts.end() ? nullptr : it->second.site;
}

// The event goes to the host synchronously, so that its answer decides the navigation.
bool RaiseBeforeNavigate2(HWND hwnd, const WString& url, const WString& targetFrame)
{
    IDispatch* events = EventsOf(hwnd);
    if (!events) return false;
    VARIANT address = BstrVariant(url);
    VARIANT flags = IntegerVariant(0);
    VARIANT frame = BstrVariant(targetFrame);
    VARIANT postData;
    VariantInit(&postData);
    VARIANT headers = BstrVariant(TEXT(""));
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT args[7] = {CancelVariant(&cancel),
                       ByRefVariant(&headers),
                       ByRefVariant(&postData),
                       ByRefVariant(&frame),
                       ByRefVariant(&flags),
                       ByRefVariant(&address),
                       NoBrowser()};
    Raise(events, DISPID_BEFORENAVIGATE2, args);
    for (VARIANT* v : {&address, &flags, &frame, &postData, &headers}) VariantClear(v);
    return cancel != VARIANT_FALSE;
}

void RaiseDocumentComplete(HWND hwnd, const WString& url)
{
    IDispatch* events = EventsOf(hwnd);
    if (!events) return;
    VARIANT address = BstrVariant(url);
    VARIANT args[2] = {ByRefVariant(&address), NoBrowser()};
    Raise(events, DISPID_DOCUMENTCOMPLETE, args);
    VariantClear(&address);
}

// The view shows its own error page whatever the host answers, so Cancel is not read.
void RaiseNavigateError(HWND hwnd, const WString& url, HRESULT status)
{
    IDispatch* events = EventsOf(hwnd);
    if (!events) return;
    VARIANT address = BstrVariant(url);
    VARIANT frame = BstrVariant(TEXT(""));
    VARIANT code = IntegerVariant(status);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT args[5] = {CancelVariant(&cancel), ByRefVariant(&code), ByRefVariant(&frame), ByRefVariant(&address),
                       NoBrowser()};
    Raise(events, DISPID_NAVIGATEERROR, args);
    for (VARIANT* v : {&address, &frame}) VariantClear(v);
}

void RaiseNewWindow3(HWND hwnd, const WString& url, const WString& context, bool userInitiated)
{
    IDispatch* events = EventsOf(hwnd);
    if (!events) return;
    VARIANT newBrowser;
    VariantInit(&newBrowser);
    newBrowser.vt = VT_BYREF | VT_DISPATCH;
    IDispatch* none = nullptr;
    newBrowser.ppdispVal = &none;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT flags = IntegerVariant(userInitiated ? NWMF_USERINITED : 0);
    VARIANT from = BstrVariant(context);
    VARIANT address = BstrVariant(url);
    VARIANT args[5] = {address, from, flags, CancelVariant(&cancel), newBrowser};
    Raise(events, DISPID_NEWWINDOW3, args);
    for (VARIANT* v : {&address, &from}) VariantClear(v);
}

}  // namespace core
