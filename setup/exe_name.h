// The running executable's file name.
#pragma once

#include <string>

#include "platform/ours/text.h"
#include "platform/types.h"

// The file name of the running executable, cut to at most maxUnits code units.
WString ExeFileName(size_t maxUnits = WString::npos);
// The file name of the running executable, at most 49 code units, read once and kept for the process.
LPCWSTR GetExeName();
