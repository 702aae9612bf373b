// ActiveX control containment of the class library: the sites of hosted controls, the site manager, creating a
// control from a dialog template, and the event sink entries for the web browser control's events.
#pragma once

#include "platform/afx/dialog.h"
#include "platform/afx/wnd.h"
#include "platform/browser.h"
#include "platform/ours/web_browser.h"

// The controls of one window: every site of that window's hosted controls belongs to it.
class COleControlContainer {
public:
    explicit COleControlContainer(HWND window) : m_hWnd(window) {}

    HWND m_hWnd;
};

// One hosted control: the class library's site, which answers the control's questions through its interfaces.
class COleControlSite {
public:
    explicit COleControlSite(COleControlContainer* container);
    virtual ~COleControlSite();

    // The site's interface map; the base answers no interface of its own.
    virtual HRESULT QueryInterface(REFIID iid, void** object);
    // Calls one automation member of the control.
    void InvokeHelper(DISPID dispid, WORD flags, DISPPARAMS* params);

    HWND m_hWnd = nullptr;
    COleControlContainer* m_pCtrlCont;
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
