#include "browser/custom_control_site.h"

namespace {

// Set an out-parameter to null before answering E_NOTIMPL: the caller may release whatever it finds there.
template <typename T>
HRESULT NotImplemented(T** out)
{
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// The browser's own keys that open a new window with the page's session (Ctrl+N) or take the view to any address,
// file: ones included (Ctrl+O, Ctrl+L). AltGr reaches a page as Ctrl+Alt and types characters: it stays the page's.
bool IsBrowserWindowKey(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || !Held(VK_CONTROL) || Held(VK_MENU)) return false;
    return msg.wParam == 'N' || msg.wParam == 'O' || msg.wParam == 'L';
}

}  // namespace

CCustomControlSite::CCustomControlSite(COleControlContainer* container, IDispatch* external)
    : COleControlSite(container), m_pExternal(external)
{
}

HRESULT CCustomControlSite::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    if (iid == IID_IDocHostUIHandler) {
        *object = static_cast<IDocHostUIHandler*>(&m_xDocHostUIHandler);
    } else if (iid == IID_IOleCommandTarget) {
        *object = static_cast<IOleCommandTarget*>(&m_xOleCommandTarget);
    } else {
        return COleControlSite::QueryInterface(iid, object);
    }
    InternalAddRef();
    return S_OK;
}

COleControlSite* CCustomOccManager::CreateSite(COleControlContainer* container)
{
    return new CCustomControlSite(container, m_pExternal);
}

using Handler = CCustomControlSite::XDocHostUIHandler;

// The host has dealt with the menu: none shows anywhere in the page.
HRESULT Handler::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) { return S_OK; }

// No style sheet or namespace of the host's: the browser frees whatever it finds in those fields. Pages are zoomed
// by the display's factor, as the windows around them are, so that a page laid out for an opening fills it.
HRESULT Handler::GetHostInfo(DOCHOSTUIINFO* info)
{
    if (!info) return E_POINTER;
    info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO | DOCHOSTUIFLAG_DPI_AWARE;
    info->pchHostCss = nullptr;
    info->pchHostNS = nullptr;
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

// S_OK takes the key from the browser: only its keys that would open a window or another address. Every other key,
// F5 and Ctrl+R among them, reaches the page and the browser.
HRESULT Handler::TranslateAccelerator(LPMSG msg, const GUID*, DWORD)
{
    return msg && IsBrowserWindowKey(*msg) ? S_OK : S_FALSE;
}

HRESULT Handler::GetOptionKeyPath(LPOLESTR* key, DWORD) { return NotImplemented(key); }
HRESULT Handler::GetDropTarget(IDropTarget*, IDropTarget** replacement) { return NotImplemented(replacement); }

HRESULT Handler::GetExternal(IDispatch** external)
{
    if (!external) return E_POINTER;
    *external = m_site.m_pExternal;
    (*external)->AddRef();
    return S_OK;
}

HRESULT Handler::TranslateUrl(DWORD, LPWSTR, LPWSTR* translated) { return NotImplemented(translated); }
HRESULT Handler::FilterDataObject(IDataObject*, IDataObject** filtered) { return NotImplemented(filtered); }

using CommandTarget = CCustomControlSite::XOleCommandTarget;

HRESULT CommandTarget::QueryStatus(const GUID* group, ULONG, OLECMD[], OLECMDTEXT*)
{
    return group && *group == CGID_DocHostCommandHandler ? OLECMDERR_E_NOTSUPPORTED : OLECMDERR_E_UNKNOWNGROUP;
}

// A failing script on a page never stops the player with the browser's error box: its scripts go on running.
HRESULT CommandTarget::Exec(const GUID* group, DWORD command, DWORD, VARIANT*, VARIANT* out)
{
    if (!group || !(*group == CGID_DocHostCommandHandler)) return OLECMDERR_E_UNKNOWNGROUP;
    if (command != OLECMDID_SHOWSCRIPTERROR) return OLECMDERR_E_NOTSUPPORTED;
    if (out) {
        VariantClear(out);
        out->vt = VT_BOOL;
        out->boolVal = VARIANT_TRUE;
    }
    return S_OK;
}
