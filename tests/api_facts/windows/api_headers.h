// The system's own declarations, from the real headers.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>
#include <exdispid.h>
#include <gdiplus.h>
#include <mshtmhst.h>
#include <objbase.h>
#include <olectl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <shobjidl.h>
#include <urlmon.h>
