// The web browser control: its control site with the host UI handler, the site manager, the wrapper window's
// automation calls and its BeforeNavigate2 and DocumentComplete events.
#pragma once

#include "platform/com.h"
#include "platform/afx/dialog.h"
#include "platform/afx/wnd.h"

// The control's class id, as dialog templates name it for the control's class.
inline constexpr WCHAR kWebBrowserClassId[] = TEXT("{8856F961-340A-11D0-A96B-00C04FD705A2}");

constexpr DISPID DISPID_NAVIGATE = 104;
constexpr DISPID DISPID_REFRESH = -550;
constexpr DISPID DISPID_BEFORENAVIGATE2 = 250;
constexpr DISPID DISPID_DOCUMENTCOMPLETE = 259;

// What the host tells the browser about how pages look inside it.
constexpr DWORD DOCHOSTUIFLAG_NO3DBORDER = 0x4;
constexpr DWORD DOCHOSTUIFLAG_SCROLL_NO = 0x8;
// The kind of context menu ShowContextMenu is asked about: the page's own.
constexpr DWORD CONTEXT_MENU_DEFAULT = 0;
struct DOCHOSTUIINFO {
    ULONG cbSize;
    DWORD dwFlags;
    DWORD dwDoubleClick;
    OLECHAR* pchHostCss;
    OLECHAR* pchHostNS;
};

inline constexpr IID IID_IDocHostUIHandler = {
    0xBD3F23C0, 0xD43E, 0x11CF, {0x89, 0x3B, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x1A}};

// The host's side of the browser: its answers decide what the browser view does.
struct IDocHostUIHandler : IUnknown {
    virtual HRESULT ShowContextMenu(DWORD id, POINT* point, IUnknown* commandTarget, IDispatch* object) = 0;
    virtual HRESULT GetHostInfo(DOCHOSTUIINFO* info) = 0;
    virtual HRESULT ShowUI(DWORD kind, IUnknown* activeObject, IUnknown* commandTarget, IUnknown* frame,
                           IUnknown* document) = 0;
    virtual HRESULT HideUI() = 0;
    virtual HRESULT UpdateUI() = 0;
    virtual HRESULT EnableModeless(BOOL enable) = 0;
    virtual HRESULT OnDocWindowActivate(BOOL activate) = 0;
    virtual HRESULT OnFrameWindowActivate(BOOL activate) = 0;
    virtual HRESULT ResizeBorder(const RECT* border, IUnknown* window, BOOL frameWindow) = 0;
    virtual HRESULT TranslateAccelerator(MSG* msg, const GUID* group, DWORD command) = 0;
    virtual HRESULT GetOptionKeyPath(LPOLESTR* key, DWORD reserved) = 0;
    virtual HRESULT GetDropTarget(IUnknown* dropTarget, IUnknown** replacement) = 0;
    virtual HRESULT GetExternal(IDispatch** external) = 0;
    virtual HRESULT TranslateUrl(DWORD translate, LPOLESTR url, LPOLESTR* translated) = 0;
    virtual HRESULT FilterDataObject(IUnknown* object, IUnknown** filtered) = 0;

protected:
    ~IDocHostUIHandler() = default;
};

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

// The arguments of BeforeNavigate2, as the event carries them.
struct BeforeNavigate2Args {
    IDispatch* browser;
    VARIANT* url;
    VARIANT* flags;
    VARIANT* targetFrameName;
    VARIANT* postData;
    VARIANT* headers;
    VARIANT_BOOL* cancel;
};
BeforeNavigate2Args UnpackBeforeNavigate2(DISPPARAMS* params);

// An event sink map entry for BeforeNavigate2 of control id, handled by
// void fn(IDispatch*, VARIANT* url, VARIANT* flags, VARIANT* target, VARIANT* postData, VARIANT* headers,
//         VARIANT_BOOL* cancel).
#define ON_EVENT_BEFORENAVIGATE2(id, fn)                                                                               \
    {id, DISPID_BEFORENAVIGATE2, [](CWnd& w, DISPPARAMS* p) {                                                          \
         const BeforeNavigate2Args a = UnpackBeforeNavigate2(p);                                                       \
         static_cast<ThisClass&>(w).fn(a.browser, a.url, a.flags, a.targetFrameName, a.postData, a.headers, a.cancel); \
     }},

// The arguments of DocumentComplete: the browser and the address of the document that has loaded.
struct DocumentCompleteArgs {
    IDispatch* browser;
    VARIANT* url;
};
DocumentCompleteArgs UnpackDocumentComplete(DISPPARAMS* params);

// An event sink map entry for DocumentComplete of control id, handled by void fn(IDispatch*, VARIANT* url).
#define ON_EVENT_DOCUMENTCOMPLETE(id, fn)                          \
    {id, DISPID_DOCUMENTCOMPLETE, [](CWnd& w, DISPPARAMS* p) {     \
         const DocumentCompleteArgs a = UnpackDocumentComplete(p); \
         static_cast<ThisClass&>(w).fn(a.browser, a.url);          \
     }},
