#include "platform/afx/dialog.h"

#include <cstdint>

#include "platform/afx/control_site.h"
#include "platform/afx/message_pump.h"
#include "platform/resources.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

namespace {

// Modal dialogs start centred on their owner, the others on the work area; the client moves the ones that belong
// elsewhere.
RECT CentredPlace(HWND over, int width, int height)
{
    RECT area;
    if (!over || !IsWindowVisible(over) || IsIconic(over) || !GetWindowRect(over, &area)) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    }
    const int left = area.left + (area.right - area.left - width) / 2;
    const int top = area.top + (area.bottom - area.top - height) / 2;
    return {left, top, left + width, top + height};
}

HWND TopLevelOf(HWND hwnd)
{
    while (IsWindow(hwnd) && (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD)) hwnd = GetParent(hwnd);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    for (int i = 0; i < g_dialogTemplateCount; ++i) {
        if (g_dialogTemplates[i].id == id) return &g_dialogTemplates[i];
    }
    return nullptr;
}

bool IsKeyOrMouse(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

BOOL CDialog::CreateFromTemplate(HWND owner, bool modal)
{
    const DialogTemplate* tmpl = FindDialogTemplate(m_templateId);
    if (!tmpl) return FALSE;
    const RECT place = CentredPlace(modal ? TopLevelOf(owner) : nullptr, DialogUnitsToPixelsX(tmpl->cx),
                                    DialogUnitsToPixelsY(tmpl->cy));
    HWND hwnd =
        ::CreateWindowExW(tmpl->exStyle, WC_DIALOG, tmpl->caption, tmpl->style & ~WS_VISIBLE, place.left, place.top,
                          place.right - place.left, place.bottom - place.top, owner, nullptr, nullptr, nullptr);
    if (!hwnd) return FALSE;
    SubclassWindow(hwnd);
    for (int i = 0; i < tmpl->itemCount; ++i) {
        const DialogItemTemplate& item = tmpl->items[i];
        // A class id in braces names a hosted control.
        HWND control =
            item.className && item.className[0] == TEXT('{')
                ? AfxCreateControl(hwnd, item)
                : ::CreateWindowExW(0, item.className, item.text, item.style | WS_CHILD, DialogUnitsToPixelsX(item.x),
                                    DialogUnitsToPixelsY(item.y), DialogUnitsToPixelsX(item.cx),
                                    DialogUnitsToPixelsY(item.cy), hwnd,
                                    reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)), nullptr, nullptr);
        if (control && (item.style & WS_VISIBLE)) ::ShowWindow(control, SW_SHOW);
    }
    // TRUE from the initialisation asks for the focus on the first control that takes it.
    if (SendMessage(WM_INITDIALOG, 0, 0) && m_hWnd) {
        if (HWND first = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE)) ::SetFocus(first);
    }
    if (m_hWnd && (tmpl->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

// The owner takes no input while the dialog runs, as on Windows; it gets it back before the dialog goes, so that
// the desktop hands the activation back to it. A quit message ends the run and is posted again for the loop
// around it.
INT_PTR CDialog::DoModal()
{
    m_modalEnded = false;
    HWND owner = TopLevelOf(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    if (!CreateFromTemplate(owner, true)) return -1;
    const bool ownerWasEnabled = owner && !::EnableWindow(owner, FALSE);
    if (!(GetStyle() & WS_VISIBLE)) ShowWindow(SW_SHOW);
    while (!m_modalEnded && m_hWnd) {
        if (!AfxPumpMessage()) {
            PostQuitMessage(AfxQuitCode());
            break;
        }
    }
    if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
    DestroyWindow();
    return m_modalEnded ? m_modalResult : -1;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_pParentWnd = parent;
    return CreateFromTemplate(parent ? parent->m_hWnd : nullptr, false);
}

void CDialog::EndDialog(int result)
{
    m_modalResult = result;
    m_modalEnded = true;
    ShowWindow(SW_HIDE);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

// Keyboard and mouse input goes through the dialog manager: Tab and Shift+Tab move the focus along the tab
// stops, Enter and Escape become the dialog's commands, unless the control with the focus keeps the key.
BOOL CDialog::PreTranslateMessage(MSG* msg) { return IsKeyOrMouse(msg->message) && ::IsDialogMessageW(m_hWnd, msg); }

BOOL CDialog::OnInitDialog()
{
    DoDataExchange();
    return TRUE;
}

const EventSinkMap* CDialog::GetThisEventSinkMap()
{
    static const EventSinkEntry entries[] = {{0, 0, nullptr}};
    static const EventSinkMap map{nullptr, entries};
    return &map;
}

BOOL CDialog::OnControlEvent(UINT controlId, DISPID dispid, DISPPARAMS* params)
{
    for (const EventSinkMap* map = GetEventSinkMap(); map; map = map->base ? map->base() : nullptr) {
        for (const EventSinkEntry* entry = map->entries; entry->handler; ++entry) {
            if (entry->controlId != controlId || entry->dispid != dispid) continue;
            entry->handler(*this, params);
            return TRUE;
        }
    }
    return FALSE;
}

void DDX_Control(CWnd& dialog, int id, CWnd& control)
{
    if (!control.m_hWnd) control.SubclassWindow(GetDlgItem(dialog.m_hWnd, id));
}
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
