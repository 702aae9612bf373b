/*
 * Names a window and sends it one icon for both sizes, which stays the caller's.
 */
#include "skin/product_identity.h"

void ShowProductIdentity(CWnd& window, HICON icon)
{
    window.SetWindowText(kProductTitle);
    window.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    window.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}
