#include "platform/windows/browser_event_sink.h"

namespace {

// The control never opens a window of its own, whatever the host answered: Cancel is the second argument of
// NewWindow2 and NewWindow3 alike.
void RefuseNewWindow(DISPID id, DISPPARAMS* params)
{
    if ((id != DISPID_NEWWINDOW2 && id != DISPID_NEWWINDOW3) || !params || params->cArgs < 2) return;
    VARIANT& cancel = params->rgvarg[params->cArgs - 2];
    if (cancel.vt == (VT_BYREF | VT_BOOL) && cancel.pboolVal) *cancel.pboolVal = VARIANT_TRUE;
}

}  // namespace

BrowserEventSink::BrowserEventSink(IDispatch* hostEvents, SiteDownRecovery* recovery, PageKeys* pageKeys)
    : hostEvents_(hostEvents), recovery_(recovery), pageKeys_(pageKeys)
{
    hostEvents_->AddRef();
}

BrowserEventSink::~BrowserEventSink() { Disconnect(); }

void BrowserEventSink::Disconnect()
{
    if (hostEvents_) hostEvents_->Release();
    hostEvents_ = nullptr;
    recovery_ = nullptr;
    pageKeys_ = nullptr;
}

HRESULT BrowserEventSink::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    const bool known = iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2;
    *object = known ? static_cast<IDispatch*>(this) : nullptr;
    if (!known) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG BrowserEventSink::AddRef() { return ++refs_; }

ULONG BrowserEventSink::Release()
{
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

HRESULT BrowserEventSink::GetTypeInfoCount(UINT* count)
{
    if (count) *count = 0;
    return S_OK;
}

HRESULT BrowserEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT BrowserEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return DISP_E_UNKNOWNNAME; }

// The host may end the control while it handles an event: the sink stays until the call is over, and the recovery
// sees the event only if the host is still there.
HRESULT BrowserEventSink::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                                 EXCEPINFO* exception, UINT* argError)
{
    RefuseNewWindow(id, params);
    if (!hostEvents_) return S_OK;
    AddRef();
    const HRESULT hr = hostEvents_->Invoke(id, iid, locale, flags, params, result, exception, argError);
    if (recovery_) recovery_->Seen(id, params);
    if (pageKeys_ && id == DISPID_DOCUMENTCOMPLETE) pageKeys_->DocumentComplete(params);
    Release();
    return hr;
}
