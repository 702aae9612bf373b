// The error code failed calls leave behind. The client has one thread, so one code serves it.
#include "platform/windows.h"

namespace {

DWORD g_lastError = 0;

}  // namespace

DWORD GetLastError() { return g_lastError; }

void SetLastError(DWORD code) { g_lastError = code; }
