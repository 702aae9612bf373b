// PNG skin pictures from the executable's resources.
#pragma once

#include "platform/gdiplus.h"

// A new picture decoded from PNG resource id (only the low 16 bits count), owned by the caller. A missing or
// undecodable resource gives a 0 x 0 picture, never null.
Gdiplus::Image* LoadPngImage(UINT id);

// The picture's size on the display: its pixels are those of 96 DPI.
SIZE DisplaySize(Gdiplus::Image* picture);
