/*
 * Builds dialog windows from templates and runs them modally or modelessly. DoModal and Create
 * share CreateFromTemplate, which makes the window and its controls and then sends WM_INITDIALOG;
 * WindowProc routes that to OnInitDialog for the data exchange. EndDialog records a result and
 * hides the window, and DoModal's loop waits for that flag before destroying it. Events of hosted
 * controls take their own path, through the sink maps that OnControlEvent searches.
 */
#include "platform/dialog.h"

#include "platform/browser.h"
#include "platform/core/browser_view.h"
#include "platform/core/message_queue.h"
#include "platform/core/window_object.h"
#include "platform/resources.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

BOOL CDialog::CreateFromTemplate(HWND owner)
{
    const DialogTemplate* tmpl = FindDialogTemplate(m_templateId);
    if (!tmpl) return FALSE;
    // Dialogs start centred on the work area; the client moves the ones that belong elsewhere.
    const int width = DialogUnitsToPixelsX(tmpl->cx), height = DialogUnitsToPixelsY(tmpl->cy);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Created without WS_VISIBLE so that nothing shows until the controls exist and OnInitDialog
    // has run. On a work area from 0 to 1920, a width of 400 gives a left edge of 760.
    HWND hwnd = ::CreateWindowExW(tmpl->exStyle, WC_DIALOG, u"", tmpl->style & ~WS_VISIBLE,
                                  work.left + (work.right - work.left - width) / 2,
                                  work.top + (work.bottom - work.top - height) / 2, width, height, owner, 0);
    if (!hwnd) return FALSE;
    Attach(hwnd);
    for (int i = 0; i < tmpl->itemCount; ++i) {
        const DialogItemTemplate& item = tmpl->items[i];
        // A class id in braces names a hosted control.
        HWND control =
            item.className && item.className[0] == u'{'
                ? AfxCreateControl(hwnd, item)
                : ::CreateWindowExW(0, item.className, item.text, item.style | WS_CHILD, DialogUnitsToPixelsX(item.x),
                                    DialogUnitsToPixelsY(item.y), DialogUnitsToPixelsX(item.cx),
                                    DialogUnitsToPixelsY(item.cy), hwnd, item.id);
        if (control && (item.style & WS_VISIBLE)) ::ShowWindow(control, SW_SHOW);
    }
    SendMessage(WM_INITDIALOG, 0, 0);
    // The WM_INITDIALOG handler may have destroyed the window, so the handle is tested again and a
    // lost window counts as a failed creation.
    if (m_hWnd && (tmpl->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

INT_PTR CDialog::DoModal()
{
    // Cleared before creation, so that an EndDialog called from OnInitDialog still counts.
    m_modalEnded = false;
    if (!CreateFromTemplate(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr)) return -1;
    core::RunLoopUntil([this] { return m_modalEnded; });
    DestroyWindow();
    // -1 also covers a loop that returned without EndDialog having been called.
    return m_modalEnded ? m_modalResult : -1;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_pParentWnd = parent;
    return CreateFromTemplate(parent ? parent->m_hWnd : nullptr);
}

// The window is only hidden here; one made through Create still has to be destroyed by other code.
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
    // Sent as a button click would be, so that the message map picks the handler. Enter means IDOK
    // even when another button has the focus.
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
    // The null handler ends the search loop in OnControlEvent.
    static const EventSinkEntry entries[] = {{0, 0, nullptr}};
    static const EventSinkMap map{nullptr, entries};
    return &map;
}

// Searches from the map GetEventSinkMap returns along the base links; the first entry matching
// both control and event wins, hiding later ones.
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
    // Repeated data exchanges leave an attached control alone.
    if (!control.m_hWnd) control.Attach(GetDlgItem(dialog.m_hWnd, id));
}
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
