// Ours, not the Windows API: the running executable's full path, whatever its length.
#pragma once

#include "platform/ours/text.h"

// The full path of the running executable, read whole however long it is; empty when it cannot be had.
WString RunningExecutablePath();
