/*
 * Keeps one table from window handle to wrapper object; mapping a handle again overwrites its
 * entry, and a lookup adds none.
 */
#include "platform/afx/handle_map.h"

#include <unordered_map>

namespace {
std::unordered_map<HWND, CWnd*> g_handles;
}

void AfxMapHandle(HWND hwnd, CWnd* wnd) { g_handles[hwnd] = wnd; }

void AfxUnmapHandle(HWND hwnd) { g_handles.erase(hwnd); }

CWnd* AfxLookupHandle(HWND hwnd)
{
    auto it = g_handles.find(hwnd);
    return it == g_handles.end() ? nullptr : it->second;
}
