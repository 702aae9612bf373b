// Resources compiled into the executable: typed blobs by numeric id, icons and dialog templates.
#pragma once

#include "platform/types.h"

struct ResourceObject;
using HRSRC = ResourceObject*;

// An integer resource name, as Windows passes ids where a name is expected.
constexpr LPCWSTR MAKEINTRESOURCEW(std::uintptr_t id) { return reinterpret_cast<LPCWSTR>(id & 0xFFFF); }

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's bytes, which stay read-only whatever the pointer's type says.
LPVOID LockResource(HGLOBAL data);

HICON LoadIconW(HMODULE module, LPCWSTR name);
