#include "game/hotkey_dlg.h"

#include "res/resource_ids.h"

BEGIN_MESSAGE_MAP(CHotkeyDlg, CDialogEx)
ON_COMMAND(IDOK, OnConfirm)
END_MESSAGE_MAP()

CHotkeyDlg::CHotkeyDlg(CWnd* parent) : CDialogEx(IDD_BOSS_KEY, parent) {}

CHotkeyDlg::~CHotkeyDlg() = default;

void CHotkeyDlg::DoDataExchange() { DDX_Control(*this, IDC_HOTKEY, m_hotkey); }

// The focus goes to the first tab stop, the OK button; a stored value of 0 leaves the control empty.
BOOL CHotkeyDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_hotkey.SendMessage(HKM_SETHOTKEY, LOWORD(m_dwHotkey), 0);
    return TRUE;
}

void CHotkeyDlg::OnConfirm()
{
    m_dwHotkey = static_cast<DWORD>(m_hotkey.SendMessage(HKM_GETHOTKEY, 0, 0));
    m_hotkey.GetHotKey(m_wVirtualKey, m_wModifiers);
    CDialogEx::OnOK();
}
