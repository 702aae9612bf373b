// What device contexts and GDI objects are made of: the backend's surfaces and fonts, and colours.
#pragma once

#include <memory>

#include "platform/emulator/driver.h"
#include "platform/emulator/window_object.h"
#include "platform/gdi.h"

struct GdiObject {
    enum class Kind { Bitmap, Brush, Font };
    explicit GdiObject(Kind k, COLORREF c = 0, bool isStock = false) : kind(k), colour(c), stock(isStock) {}

    Kind kind;
    std::unique_ptr<Surface> bitmap;
    COLORREF colour = 0;
    std::unique_ptr<FontFace> font;
    bool stock = false;  // stock objects are never deleted
};

struct DeviceContext {
    HWND window = nullptr;       // a window's context draws on the window's surface
    HBITMAP selected = nullptr;  // a memory context draws on its selected bitmap
    HFONT font = nullptr;
    COLORREF textColour = 0x000000;
    COLORREF backColour = 0xFFFFFF;
    int backMode = OPAQUE;

    Surface* Target() const
    {
        if (selected) return selected->bitmap.get();
        return core::Lookup(window) ? core::SurfaceOf(window) : nullptr;
    }
};
