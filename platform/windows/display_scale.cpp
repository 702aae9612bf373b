#include "platform/ours/display_scale.h"

#include "platform/gdi.h"

namespace {

// A system-aware process keeps the DPI the system had when it started, whatever the player changes later.
int SystemDpi()
{
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
        if (screen) ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

}  // namespace

// Rounded to the nearest pixel, halves away from zero.
int DisplayPixels(int pixels) { return MulDiv(pixels, SystemDpi(), 96); }
