// Hosting the system's web browser control is the native client's work; until then no control can be made here.
#include "platform/ours/browser_control.h"

HWND CreateBrowserControl(HWND, UINT, const RECT&, DWORD, IUnknown*, IDispatch*, IDispatch** automation)
{
    if (automation) *automation = nullptr;
    return nullptr;
}
