// The static text control of the class library.
#pragma once

#include "platform/afx/wnd.h"

class CStatic : public CWnd {
public:
    // Creates a "Static" child window that paints its text with the colours its parent's control-colour
    // answer sets.
    virtual BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
};
