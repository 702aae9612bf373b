// The running process: its executable's path.
#pragma once

#include "platform/types.h"

constexpr DWORD MAX_PATH = 260;
constexpr DWORD ERROR_ENVVAR_NOT_FOUND = 203;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;

// The full path of the running executable; returns its length, 0 on failure. A path that does not fit is cut to
// size - 1 units and terminated, and size is returned (ERROR_INSUFFICIENT_BUFFER).
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
// The running process's id.
DWORD GetCurrentProcessId();
// The value of the environment variable name: its length without the terminator, or, when size is too small, the
// units it needs with the terminator; 0 when the variable is not set (ERROR_ENVVAR_NOT_FOUND).
DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size);
// The running executable's module for a null name; no other module is loaded by name here.
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// The file name part of a path: what follows its last separator.
LPWSTR PathFindFileNameW(LPCWSTR path);
