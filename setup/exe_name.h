// The running executable's file name.
#pragma once

#include <string>

#include "platform/types.h"

// The file name of the running executable, cut to at most maxUnits code units.
std::u16string ExeFileName(size_t maxUnits = std::u16string::npos);
// The file name of the running executable, at most 49 code units, read once and kept for the process.
LPCWSTR GetExeName();
