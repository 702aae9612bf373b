// Ours, not the Windows API: what separates the folders of a path on this system, and how executables are named.
#pragma once

#include "platform/types.h"

extern const WCHAR PATH_SEPARATOR;
// What ends an executable's file name on this system: ".exe" on Windows, nothing on Linux.
extern const WCHAR EXECUTABLE_EXTENSION[];
