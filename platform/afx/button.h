// The push-button window of the class library.
#pragma once

#include "platform/afx/wnd.h"

class CButton : public CWnd {
public:
    // Creates a "Button" child window: it captures the mouse on a left press and sends BN_CLICKED to its
    // parent when the release is inside.
    BOOL Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
};
