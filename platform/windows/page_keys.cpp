#include "platform/windows/page_keys.h"

#include <mshtml.h>

namespace {

// The listener the page's window calls, as it calls a script function: DISPID_VALUE with the event as its one
// positional argument.
class KeyListener final : public IDispatch {
public:
    explicit KeyListener(HWND host) : host_(host) {}
    KeyListener(const KeyListener&) = delete;
    KeyListener& operator=(const KeyListener&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = iid == IID_IUnknown || iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        // Positional arguments come last, in reverse order: the event is the last one.
        if (!params || params->cArgs <= params->cNamedArgs) return S_OK;
        const VARIANT& argument = params->rgvarg[params->cArgs - 1];
        if (argument.vt != VT_DISPATCH || !argument.pdispVal) return S_OK;
        IDOMEvent* event = nullptr;
        IDOMKeyboardEvent* key = nullptr;
        if (SUCCEEDED(argument.pdispVal->QueryInterface(__uuidof(IDOMEvent), reinterpret_cast<void**>(&event))) &&
            SUCCEEDED(argument.pdispVal->QueryInterface(__uuidof(IDOMKeyboardEvent), reinterpret_cast<void**>(&key)))) {
            VARIANT_BOOL prevented = VARIANT_FALSE;
            long code = 0;
            event->get_defaultPrevented(&prevented);
            key->get_keyCode(&code);
            if (!prevented && code > 0 && IsWindow(host_)) {
                SendMessageW(host_, WM_KEYDOWN, static_cast<WPARAM>(code), MAKELPARAM(1, 0));
            }
        }
        if (key) key->Release();
        if (event) event->Release();
        return S_OK;
    }

private:
    ~KeyListener() = default;

    HWND host_;
    ULONG refs_ = 1;
};

// The page's window, with a reference for the caller; null when the control shows no HTML page.
IEventTarget* PageWindow(IWebBrowser2* browser)
{
    IDispatch* document = nullptr;
    if (FAILED(browser->get_Document(&document)) || !document) return nullptr;
    IHTMLDocument2* html = nullptr;
    IHTMLWindow2* window = nullptr;
    IEventTarget* target = nullptr;
    if (SUCCEEDED(document->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&html))) &&
        SUCCEEDED(html->get_parentWindow(&window)) && window) {
        window->QueryInterface(__uuidof(IEventTarget), reinterpret_cast<void**>(&target));
    }
    if (window) window->Release();
    if (html) html->Release();
    document->Release();
    return target;
}

bool SameObject(IUnknown* a, IUnknown* b)
{
    IUnknown* first = nullptr;
    IUnknown* second = nullptr;
    const bool same = a && b && SUCCEEDED(a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&first))) &&
                      SUCCEEDED(b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&second))) && first == second;
    if (first) first->Release();
    if (second) second->Release();
    return same;
}

}  // namespace

// Each page has a window of its own: the listener goes with the page, and the next page gets one anew.
void PageKeys::DocumentComplete(const DISPPARAMS* params)
{
    // DocumentComplete(pDisp, URL): pDisp, the first argument, comes last.
    if (!params || params->cArgs < 2) return;
    const VARIANT& from = params->rgvarg[params->cArgs - 1];
    if (from.vt != VT_DISPATCH || !SameObject(from.pdispVal, browser_)) return;
    IEventTarget* window = PageWindow(browser_);
    if (!window) return;
    BSTR type = SysAllocString(L"keydown");
    auto* listener = new KeyListener(GetParent(container_));
    window->addEventListener(type, listener, VARIANT_FALSE);
    listener->Release();
    SysFreeString(type);
    window->Release();
}
