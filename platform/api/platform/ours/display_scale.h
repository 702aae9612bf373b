// Ours, not the Windows API: the client's geometry, laid out in pixels for 96 DPI, on the player's display.
#pragma once

#include "platform/types.h"

// A length of the 96-DPI layout in the display's pixels. On Windows the process is system-DPI aware and draws every
// window itself, so a length grows with the system's DPI; on Linux GTK scales whole windows by the desktop's factor,
// so a length stays as it is.
int DisplayPixels(int pixels);

// Each edge scaled on its own: rectangles that meet at 96 DPI still meet, with no gap left by rounding.
inline RECT DisplayRect(const RECT& rect)
{
    return {DisplayPixels(rect.left), DisplayPixels(rect.top), DisplayPixels(rect.right), DisplayPixels(rect.bottom)};
}
