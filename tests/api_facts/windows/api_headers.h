// The system's own declarations, from the real headers.
#pragma once

#include <windows.h>

#include <mshtmhst.h>
#include <shellapi.h>
