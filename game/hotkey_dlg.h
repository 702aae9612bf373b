// The small modal dialog in which the player chooses the boss key.
#pragma once

#include "platform/afx/dialog.h"
#include "platform/afx/hotkey_ctrl.h"

class CHotkeyDlg : public CDialogEx {
public:
    explicit CHotkeyDlg(CWnd* parent = nullptr);
    ~CHotkeyDlg() override;

    CHotKeyCtrl m_hotkey;
    // Set by the opener before the dialog runs; replaced by the combination entered when the player confirms.
    DWORD m_dwHotkey = 0;
    WORD m_wVirtualKey = 0;
    WORD m_wModifiers = 0;

protected:
    void DoDataExchange() override;
    BOOL OnInitDialog() override;

private:
    void OnConfirm();

    DECLARE_MESSAGE_MAP()
};
