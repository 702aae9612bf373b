// The hotkey control of the class library.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/hotkey.h"

// The class library's wrapper of a hotkey control.
class CHotKeyCtrl : public CWnd {
public:
    void SetHotKey(WORD virtualKey, WORD modifiers);
    DWORD GetHotKey() const;
    void GetHotKey(WORD& virtualKey, WORD& modifiers) const;
};
