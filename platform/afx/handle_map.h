// The class library's map from window handles to the objects that wrap them.
#pragma once

#include "platform/windows.h"

class CWnd;

void AfxMapHandle(HWND hwnd, CWnd* wnd);
void AfxUnmapHandle(HWND hwnd);
// The object wrapping hwnd; null for a window the library does not know.
CWnd* AfxLookupHandle(HWND hwnd);
