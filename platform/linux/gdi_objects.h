// What device contexts and GDI objects are made of: Cairo surfaces.
#pragma once

#include "platform/core/window_object.h"

struct GdiObject {
    SurfacePtr bitmap;
};

struct DeviceContext {
    HWND window = nullptr;         // a window's context draws on the window's surface
    HBITMAP selected = nullptr;    // a memory context draws on its selected bitmap
    cairo_surface_t* Target() const
    {
        if (selected) return selected->bitmap.get();
        return core::Lookup(window) ? core::SurfaceOf(window) : nullptr;
    }
};
