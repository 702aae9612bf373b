// The current user's special folders: local application data, the desktop and the menu's programs.
#pragma once

#include "platform/com.h"

constexpr int CSIDL_DESKTOP = 0x0000;
constexpr int CSIDL_PROGRAMS = 0x0002;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;

struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

// The folder's item list, to be freed with CoTaskMemFree; the folder is made when missing. Fails when the folder
// cannot be resolved or made.
HRESULT SHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* list);
// Writes the folder's path into path, which holds MAX_PATH units; FALSE when it does not fit.
BOOL SHGetPathFromIDListW(LPCITEMIDLIST list, LPWSTR path);
void CoTaskMemFree(void* memory);
