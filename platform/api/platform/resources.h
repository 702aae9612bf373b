// Resources compiled into the executable: typed blobs by numeric id, icons and dialog templates.
#pragma once

#include "platform/types.h"

struct ResourceObject;
using HRSRC = ResourceObject*;
using HGLOBAL = const void*;

// An integer resource name, as Windows passes ids where a name is expected.
constexpr LPCWSTR MAKEINTRESOURCEW(std::uintptr_t id) { return reinterpret_cast<LPCWSTR>(id & 0xFFFF); }

// The module whose resources the client uses: the executable itself.
HMODULE AfxGetResourceHandle();

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL data);

HICON LoadIconW(HMODULE module, LPCWSTR name);

struct DialogTemplate;
// The executable's dialog templates, defined by its resource data.
extern const DialogTemplate g_dialogTemplates[];
extern const int g_dialogTemplateCount;
