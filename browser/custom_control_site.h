// The browser host: every hosted browser gets a control site that answers the browser's host UI questions so
// that pages behave like part of the client: no context menu, border or scroll bars, no script error box, none of
// the browser's own keys that open a window or another address, and the client's external object as
// window.external.
#pragma once

#include "platform/afx/control_site.h"
#include "platform/browser.h"

// An interface of a site: its identity and its reference count are the site's.
template <typename Interface, typename Site>
class CSiteInterface : public Interface {
public:
    explicit CSiteInterface(Site& site) : m_site(site) {}
    HRESULT QueryInterface(REFIID iid, void** object) override { return m_site.QueryInterface(iid, object); }
    ULONG AddRef() override { return m_site.InternalAddRef(); }
    ULONG Release() override { return m_site.InternalRelease(); }

protected:
    Site& m_site;
};

class CCustomControlSite : public COleControlSite {
public:
    // external is the object every hosted page reaches as window.external; not owned.
    CCustomControlSite(COleControlContainer* container, IDispatch* external);

    HRESULT QueryInterface(REFIID iid, void** object) override;

    class XDocHostUIHandler : public CSiteInterface<IDocHostUIHandler, CCustomControlSite> {
    public:
        using CSiteInterface::CSiteInterface;
        HRESULT ShowContextMenu(DWORD id, POINT* point, IUnknown* commandTarget, IDispatch* object) override;
        HRESULT GetHostInfo(DOCHOSTUIINFO* info) override;
        HRESULT ShowUI(DWORD kind, IOleInPlaceActiveObject* activeObject, IOleCommandTarget* commandTarget,
                       IOleInPlaceFrame* frame, IOleInPlaceUIWindow* document) override;
        HRESULT HideUI() override;
        HRESULT UpdateUI() override;
        HRESULT EnableModeless(BOOL enable) override;
        HRESULT OnDocWindowActivate(BOOL activate) override;
        HRESULT OnFrameWindowActivate(BOOL activate) override;
        HRESULT ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frameWindow) override;
        HRESULT TranslateAccelerator(LPMSG msg, const GUID* group, DWORD command) override;
        HRESULT GetOptionKeyPath(LPOLESTR* key, DWORD reserved) override;
        HRESULT GetDropTarget(IDropTarget* dropTarget, IDropTarget** replacement) override;
        HRESULT GetExternal(IDispatch** external) override;
        HRESULT TranslateUrl(DWORD translate, LPWSTR url, LPWSTR* translated) override;
        HRESULT FilterDataObject(IDataObject* object, IDataObject** filtered) override;
    } m_xDocHostUIHandler{*this};

    // The commands a page's document sends its host.
    class XOleCommandTarget : public CSiteInterface<IOleCommandTarget, CCustomControlSite> {
    public:
        using CSiteInterface::CSiteInterface;
        HRESULT QueryStatus(const GUID* group, ULONG count, OLECMD commands[], OLECMDTEXT* text) override;
        HRESULT Exec(const GUID* group, DWORD command, DWORD options, VARIANT* in, VARIANT* out) override;
    } m_xOleCommandTarget{*this};

private:
    IDispatch* m_pExternal;
};

class CCustomOccManager : public COccManager {
public:
    COleControlSite* CreateSite(COleControlContainer* container) override;

    // The application's external object, handed to every site; set before the first browser control exists.
    IDispatch* m_pExternal = nullptr;
};
