// What device contexts and GDI objects are made of: Cairo surfaces, colours and Pango font descriptions.
#pragma once

#include <pango/pango.h>

#include "platform/core/window_object.h"
#include "platform/gdi.h"

struct GdiObject {
    enum class Kind { Bitmap, Brush, Font };
    explicit GdiObject(Kind k, COLORREF c = 0, bool isStock = false) : kind(k), colour(c), stock(isStock) {}

    Kind kind;
    SurfacePtr bitmap;
    COLORREF colour = 0;
    PangoFontDescription* font = nullptr;
    bool stock = false;  // stock objects are never deleted

    ~GdiObject()
    {
        if (font) pango_font_description_free(font);
    }
};

struct DeviceContext {
    HWND window = nullptr;       // a window's context draws on the window's surface
    HBITMAP selected = nullptr;  // a memory context draws on its selected bitmap
    HFONT font = nullptr;
    COLORREF textColour = 0x000000;
    COLORREF backColour = 0xFFFFFF;
    int backMode = OPAQUE;

    cairo_surface_t* Target() const
    {
        if (selected) return selected->bitmap.get();
        return core::Lookup(window) ? core::SurfaceOf(window) : nullptr;
    }
};

// The font a context draws text with when none has been selected: the dialog font.
const PangoFontDescription* DefaultGuiFont();
