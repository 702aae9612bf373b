#include "platform/afx/dialog.h"

#include "platform/afx/occ.h"
#include "platform/afx/control_site.h"
#include "platform/emulator/driver.h"
#include "platform/emulator/message_queue.h"
#include "platform/emulator/window_object.h"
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
    RECT area{};
    if (!over || !IsWindowVisible(over) || IsIconic(over) || !GetWindowRect(over, &area)) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    }
    const int left = area.left + (area.right - area.left - width) / 2;
    const int top = area.top + (area.bottom - area.top - height) / 2;
    return {left, top, left + width, top + height};
}

HWND FirstTabStop(HWND dialog)
{
    for (HWND child : core::Lookup(dialog)->children) {
        const WindowObject* c = core::Lookup(child);
        if ((c->style & WS_TABSTOP) && c->IsVisible() && c->IsEnabled()) return child;
    }
    return nullptr;
}

}  // namespace

BOOL CDialog::CreateFromTemplate(HWND owner, bool modal)
{
    const DialogTemplate* tmpl = core::TheDriver().FindDialogTemplate(m_templateId);
    if (!tmpl) return FALSE;
    const RECT place = CentredPlace(modal ? core::TopLevelOf(owner) : nullptr, DialogUnitsToPixelsX(tmpl->cx),
                                    DialogUnitsToPixelsY(tmpl->cy));
    HWND hwnd =
        ::CreateWindowExW(tmpl->exStyle, WC_DIALOG, tmpl->caption, tmpl->style & ~WS_VISIBLE, place.left, place.top,
                          place.right - place.left, place.bottom - place.top, owner, nullptr, nullptr, nullptr);
    if (!hwnd) return FALSE;
    Attach(hwnd);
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
        if (HWND first = FirstTabStop(m_hWnd)) ::SetFocus(first);
    }
    if (m_hWnd && (tmpl->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

// The owner takes no input while the dialog runs, as on Windows; it gets it back before the dialog goes, so that
// the desktop hands the activation back to it.
INT_PTR CDialog::DoModal()
{
    m_modalEnded = false;
    HWND owner = core::TopLevelOf(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    if (!CreateFromTemplate(owner, true)) return -1;
    const bool ownerWasEnabled = owner && !::EnableWindow(owner, FALSE);
    if (owner) core::TheDriver().SetModal(m_hWnd, true);
    if (!(GetStyle() & WS_VISIBLE)) ShowWindow(SW_SHOW);
    core::RunLoopUntil([this] { return m_modalEnded; });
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

// Tab and Shift+Tab move the focus along the tab stops; Enter and Escape become the dialog's OK and Cancel
// commands, as dialog navigation does on Windows.
BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    const WPARAM key = msg->wParam;
    if (msg->message != WM_KEYDOWN || (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB)) return FALSE;
    // A hosted control wants every key itself: Enter in a page submits its form.
    if (core::ControlSiteOf(msg->hwnd)) return FALSE;
    if (key == VK_TAB) {
        ::SetFocus(::GetNextDlgTabItem(m_hWnd, ::GetFocus(), GetKeyState(VK_SHIFT) < 0));
        return TRUE;
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(msg->wParam == VK_RETURN ? IDOK : IDCANCEL, BN_CLICKED), 0);
    return TRUE;
}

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
    if (!control.m_hWnd) control.Attach(GetDlgItem(dialog.m_hWnd, id));
}
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
