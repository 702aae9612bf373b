/*
 * Creates a static control, which CreateEx subclasses because its class is named.
 */
#include "platform/afx/static.h"

BOOL CStatic::Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, WC_STATIC, text, style, rect, parent, id);
}
