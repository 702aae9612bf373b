// The running executable's file name.
#pragma once

#include "platform/types.h"

// The file name of the running executable, at most 49 code units, read once and kept for the process.
LPCWSTR GetExeName();
