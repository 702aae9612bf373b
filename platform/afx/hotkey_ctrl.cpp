/*
 * Sets and reads a hotkey control's combination by message, packed in one word: virtual key in the
 * low byte, modifiers in the high.
 */
#include "platform/afx/hotkey_ctrl.h"

void CHotKeyCtrl::SetHotKey(WORD virtualKey, WORD modifiers)
{
    ::SendMessageW(m_hWnd, HKM_SETHOTKEY, MAKEWORD(virtualKey, modifiers), 0);
}

DWORD CHotKeyCtrl::GetHotKey() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, HKM_GETHOTKEY, 0, 0)); }

void CHotKeyCtrl::GetHotKey(WORD& virtualKey, WORD& modifiers) const
{
    const DWORD combination = GetHotKey();
    virtualKey = LOBYTE(combination);
    modifiers = HIBYTE(combination);
}
