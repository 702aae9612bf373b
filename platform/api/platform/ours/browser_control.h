// Ours, not the Windows API: the web browser control in a child window, made the way each system hosts it.
#pragma once

#include "platform/com.h"
#include "platform/windows.h"

// Creates the browser control in a child window of parent, placed at rect in parent's client area, with the
// control id and style (WS_VISIBLE shows it). The control asks clientSite for its host's interfaces
// (IDocHostUIHandler) and raises its events (BeforeNavigate2, DocumentComplete) at events, holding both until its
// window is destroyed; *automation receives the control's automation object (Navigate, Refresh), which the caller
// releases. A key going down that the page leaves alone (no script of the page prevents its default, and the page has
// no use for it) goes on to parent as a WM_KEYDOWN, sent once the page has let it go. Null when no control can be
// made.
HWND CreateBrowserControl(HWND parent, UINT id, const RECT& rect, DWORD style, IUnknown* clientSite, IDispatch* events,
                          IDispatch** automation);
// Offers a key message for the control window to the control's own accelerators (Tab through a page's fields, F5),
// before the message is dispatched; TRUE when the control took it.
BOOL TranslateBrowserAccelerator(HWND control, MSG* msg);
