#include "platform/windows/browser_event_sink.h"

BrowserEventSink::BrowserEventSink(IDispatch* hostEvents, SiteDownRecovery* recovery)
    : hostEvents_(hostEvents), recovery_(recovery)
{
    hostEvents_->AddRef();
}

BrowserEventSink::~BrowserEventSink() { Disconnect(); }

void BrowserEventSink::Disconnect()
{
    if (hostEvents_) hostEvents_->Release();
    hostEvents_ = nullptr;
    recovery_ = nullptr;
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
    if (!hostEvents_) return S_OK;
    AddRef();
    const HRESULT hr = hostEvents_->Invoke(id, iid, locale, flags, params, result, exception, argError);
    if (recovery_) recovery_->Seen(id, params);
    Release();
    return hr;
}
