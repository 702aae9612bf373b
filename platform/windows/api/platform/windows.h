// Windows, messages, input and the desktop, from the real headers. Our headers of the same names stand in for
// these on Linux; NOMINMAX keeps min and max free for the standard library.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>
