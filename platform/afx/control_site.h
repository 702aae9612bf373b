// The class library's hosting of controls: control containers and sites, the site manager, the browser control
// made from a dialog template, and the event sink map entries of its BeforeNavigate2, NavigateComplete2,
// DocumentComplete, NavigateError and NewWindow3 events.
#pragma once

#include "platform/afx/dialog.h"
#include "platform/afx/wnd.h"
#include "platform/browser.h"
#include "platform/com.h"
#include "platform/ours/web_browser.h"

// The controls of one window: every site of that window's hosted controls belongs to it.
class COleControlContainer {
public:
    explicit COleControlContainer(HWND window) : m_hWnd(window) {}

    HWND m_hWnd;
};

// One hosted control: the class library's site, which answers the control's questions through its interfaces. It
// lives by its references: the container holds one until its window goes, and the control holds the others for as
// long as it keeps any of the site's interfaces, which may be longer.
class COleControlSite {
public:
    explicit COleControlSite(COleControlContainer* container);
    COleControlSite(const COleControlSite&) = delete;
    COleControlSite& operator=(const COleControlSite&) = delete;

    // The site's interface map; the base answers IUnknown, with the client site as the site's identity.
    virtual HRESULT QueryInterface(REFIID iid, void** object);
    // The one count every interface of the site shares; the last release deletes the site.
    ULONG InternalAddRef();
    ULONG InternalRelease();
    // Calls one automation member of the control.
    void InvokeHelper(DISPID dispid, WORD flags, DISPPARAMS* params);
    // Offers a key message to the control's accelerators before anything else sees it; TRUE when it took it.
    BOOL PreTranslateMessage(MSG* msg);
    // The container's window is gone: the site lets go of the control and answers for no window from then on.
    void DetachFromContainer();

    HWND m_hWnd = nullptr;
    COleControlContainer* m_pCtrlCont;  // null once its window is gone
    IDispatch* m_pObject = nullptr;     // the control's automation object

    // What the control holds of its site: the client site it asks for the host's interfaces, and the sink its
    // events go to, which hands them to the dialog's event sink map.
    class XOleClientSite : public IUnknown {
    public:
        explicit XOleClientSite(COleControlSite& site) : m_site(site) {}
        HRESULT QueryInterface(REFIID iid, void** object) override { return m_site.QueryInterface(iid, object); }
        ULONG AddRef() override { return m_site.InternalAddRef(); }
        ULONG Release() override { return m_site.InternalRelease(); }

    private:
        COleControlSite& m_site;
    } m_xOleClientSite{*this};

    class XEventSink : public IDispatch {
    public:
        explicit XEventSink(COleControlSite& site) : m_site(site) {}
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override { return m_site.InternalAddRef(); }
        ULONG Release() override { return m_site.InternalRelease(); }
        HRESULT GetTypeInfoCount(UINT* count) override;
        HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
        HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                       EXCEPINFO* exception, UINT* argError) override;

    private:
        COleControlSite& m_site;
    } m_xEventSink{*this};

protected:
    // Only the last release deletes a site.
    virtual ~COleControlSite();

    // References held by the container and the control together.
    ULONG m_dwRef = 1;
};

// Makes the site of every control the class library creates.
class COccManager {
public:
    virtual ~COccManager() = default;
    virtual COleControlSite* CreateSite(COleControlContainer* container);
};

// Installs the manager for every control created from then on.
void AfxEnableControlContainer(COccManager* manager);
// The manager installed now; null when there is none.
COccManager* AfxGetOccManager();
// Creates a control from a dialog template item whose class is a control's class id; null when unknown.
HWND AfxCreateControl(HWND dialog, const DialogItemTemplate& item);

// The site of a window that hosts a control; null for any other window.
COleControlSite* AfxGetControlSite(HWND hwnd);
// The window is gone: the sites of the controls it held go with it.
void AfxDestroyControlContainer(HWND window);

// An event sink map entry for BeforeNavigate2 of control id, handled by
// void fn(IDispatch*, VARIANT* url, VARIANT* flags, VARIANT* target, VARIANT* postData, VARIANT* headers,
//         VARIANT_BOOL* cancel).
#define ON_EVENT_BEFORENAVIGATE2(id, fn)                                                                               \
    {id, DISPID_BEFORENAVIGATE2, [](CWnd& w, DISPPARAMS* p) {                                                          \
         const BeforeNavigate2Args a = UnpackBeforeNavigate2(p);                                                       \
         static_cast<ThisClass&>(w).fn(a.browser, a.url, a.flags, a.targetFrameName, a.postData, a.headers, a.cancel); \
     }},

// An event sink map entry for DocumentComplete of control id, handled by void fn(IDispatch*, VARIANT* url).
#define ON_EVENT_DOCUMENTCOMPLETE(id, fn)                          \
    {id, DISPID_DOCUMENTCOMPLETE, [](CWnd& w, DISPPARAMS* p) {     \
         const DocumentCompleteArgs a = UnpackDocumentComplete(p); \
         static_cast<ThisClass&>(w).fn(a.browser, a.url);          \
     }},

// An event sink map entry for NewWindow3 of control id, handled by
// void fn(VARIANT_BOOL* cancel, DWORD flags, VARIANT* url).
#define ON_EVENT_NEWWINDOW3(id, fn)                      \
    {id, DISPID_NEWWINDOW3, [](CWnd& w, DISPPARAMS* p) { \
         const NewWindow3Args a = UnpackNewWindow3(p);   \
         static_cast<ThisClass&>(w).fn(a.cancel, a.flags, a.url); \
     }},

// An event sink map entry for NavigateComplete2 of control id, handled by void fn(IDispatch*, VARIANT* url): the
// address the navigation has reached, after any redirect. Its arguments are DocumentComplete's.
#define ON_EVENT_NAVIGATECOMPLETE2(id, fn)                         \
    {id, DISPID_NAVIGATECOMPLETE2, [](CWnd& w, DISPPARAMS* p) {    \
         const DocumentCompleteArgs a = UnpackDocumentComplete(p); \
         static_cast<ThisClass&>(w).fn(a.browser, a.url);          \
     }},

// An event sink map entry for NavigateError of control id, handled by
// void fn(IDispatch*, VARIANT* url, VARIANT* targetFrameName, VARIANT* statusCode, VARIANT_BOOL* cancel).
#define ON_EVENT_NAVIGATEERROR(id, fn)                                                               \
    {id, DISPID_NAVIGATEERROR, [](CWnd& w, DISPPARAMS* p) {                                          \
         const NavigateErrorArgs a = UnpackNavigateError(p);                                         \
         static_cast<ThisClass&>(w).fn(a.browser, a.url, a.targetFrameName, a.statusCode, a.cancel); \
     }},
