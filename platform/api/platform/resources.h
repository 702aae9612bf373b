// Resources compiled into the executable: typed blobs by numeric id, icons and dialog templates.
#pragma once

#include "platform/types.h"

struct ResourceObject;
using HRSRC = ResourceObject*;
using HGLOBAL = const void*;

// An integer resource name, as Windows passes ids where a name is expected.
constexpr LPCWSTR MAKEINTRESOURCEW(std::uintptr_t id) { return reinterpret_cast<LPCWSTR>(id & 0xFFFF); }

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL data);

HICON LoadIconW(HMODULE module, LPCWSTR name);
