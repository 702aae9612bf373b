// The system's own declarations, from the real headers.
#pragma once

#include <windows.h>

#include <shellapi.h>
