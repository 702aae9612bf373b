// The web browser control's dispatch ids and its host's interface, IDocHostUIHandler.
#pragma once

#include "platform/com.h"
#include "platform/windows.h"

// The control's class id, as dialog templates name it for the control's class.
inline constexpr WCHAR kWebBrowserClassId[] = TEXT("{8856F961-340A-11D0-A96B-00C04FD705A2}");

constexpr DISPID DISPID_NAVIGATE = 104;
constexpr DISPID DISPID_REFRESH = -550;
constexpr DISPID DISPID_BEFORENAVIGATE2 = 250;
constexpr DISPID DISPID_DOCUMENTCOMPLETE = 259;
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);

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
