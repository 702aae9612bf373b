// The sink the browser control raises its events at: it answers as DWebBrowserEvents2 and hands each event to the
// host's event dispatch, which may answer only as IDispatch, and then to the hosting's own recovery of a site that
// is down. A window the control would open of its own is cancelled whatever the host answered.
#pragma once

#include "platform/browser.h"
#include "platform/com.h"
#include "platform/windows/page_keys.h"
#include "platform/windows/site_down_recovery.h"

class BrowserEventSink final : public IDispatch {
public:
    BrowserEventSink(IDispatch* hostEvents, SiteDownRecovery* recovery, PageKeys* pageKeys);
    BrowserEventSink(const BrowserEventSink&) = delete;
    BrowserEventSink& operator=(const BrowserEventSink&) = delete;

    // The host's dispatch and the recovery go before the control lets go of the sink: later events reach nobody.
    void Disconnect();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argError) override;

private:
    ~BrowserEventSink();

    IDispatch* hostEvents_;
    SiteDownRecovery* recovery_;
    PageKeys* pageKeys_;
    ULONG refs_ = 1;
};
