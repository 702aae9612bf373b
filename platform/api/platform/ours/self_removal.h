// Ours, not the Windows API: removing the running executable's own file.
#pragma once

#include "platform/types.h"

// Arranges for the file at path, the running executable's, to be deleted once this process has ended, however long
// it runs on. TRUE when that is arranged.
BOOL DeleteFileAfterExit(LPCWSTR path);
