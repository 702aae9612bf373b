/*
 * Creates the button as a window of the system's button class.
 */
#include "platform/afx/button.h"

BOOL CButton::Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, WC_BUTTON, caption, style, rect, parent, id);
}
