#include "browser/custom_control_site.h"

CCustomControlSite::CCustomControlSite(COleControlContainer* container, IDispatch* external)
    : COleControlSite(container), m_pExternal(external)
{
}

HRESULT CCustomControlSite::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    if (iid == IID_IDocHostUIHandler) {
        *object = static_cast<IDocHostUIHandler*>(&m_xDocHostUIHandler);
        ++m_refCount;
        return S_OK;
    }
    return COleControlSite::QueryInterface(iid, object);
}

COleControlSite* CCustomOccManager::CreateSite(COleControlContainer* container)
{
    return new CCustomControlSite(container, m_pExternal);
}

using Handler = CCustomControlSite::XDocHostUIHandler;

HRESULT Handler::QueryInterface(REFIID iid, void** object) { return m_site.QueryInterface(iid, object); }
ULONG Handler::AddRef() { return ++m_site.m_refCount; }
ULONG Handler::Release() { return --m_site.m_refCount; }

// The host has dealt with the menu: none shows anywhere in the page.
HRESULT Handler::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) { return S_OK; }

HRESULT Handler::GetHostInfo(DOCHOSTUIINFO* info)
{
    info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
    return S_OK;
}

// The host shows its own user interface, so the browser adds no menus or toolbars.
HRESULT Handler::ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*, IOleInPlaceUIWindow*)
{
    return S_OK;
}
HRESULT Handler::HideUI() { return S_OK; }
HRESULT Handler::UpdateUI() { return S_OK; }
HRESULT Handler::EnableModeless(BOOL) { return E_NOTIMPL; }
HRESULT Handler::OnDocWindowActivate(BOOL) { return E_NOTIMPL; }
HRESULT Handler::OnFrameWindowActivate(BOOL) { return E_NOTIMPL; }
HRESULT Handler::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) { return E_NOTIMPL; }
// No key is taken by the host: the page gets every key.
HRESULT Handler::TranslateAccelerator(LPMSG, const GUID*, DWORD) { return S_FALSE; }
HRESULT Handler::GetOptionKeyPath(LPOLESTR*, DWORD) { return E_NOTIMPL; }
HRESULT Handler::GetDropTarget(IDropTarget*, IDropTarget**) { return E_NOTIMPL; }

HRESULT Handler::GetExternal(IDispatch** external)
{
    *external = m_site.m_pExternal;
    (*external)->AddRef();
    return S_OK;
}

HRESULT Handler::TranslateUrl(DWORD, LPWSTR, LPWSTR*) { return E_NOTIMPL; }
HRESULT Handler::FilterDataObject(IDataObject*, IDataObject**) { return E_NOTIMPL; }
