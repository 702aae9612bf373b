// Unix removes a running executable's file at once and the process runs on, so nothing has to wait for the end.
#include "platform/ours/self_removal.h"

#include "platform/files.h"

BOOL DeleteFileAfterExit(LPCWSTR path) { return DeleteFileW(path); }
