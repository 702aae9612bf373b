/*
 * Shows message boxes owned by the window object's handle.
 */
#include "platform/afx/app.h"
#include "platform/afx/wnd.h"

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type)
{
    // Only a null caption gets the application's name; an empty one stays.
    return ::MessageBoxW(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}
