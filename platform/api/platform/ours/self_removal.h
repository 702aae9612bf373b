// Ours, not the Windows API: removing the running executable's own file.
#pragma once

#include "platform/types.h"

// Arranges for the file at path, the running executable's, to be deleted once this process has ended. TRUE when
// that is arranged; the caller then ends the process at once, waiting for nothing.
BOOL DeleteFileAfterExit(LPCWSTR path);
