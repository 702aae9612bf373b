// The backend's surfaces and fonts, as the core holds them: a Cairo surface and a Pango font description.
#pragma once

#include "platform/emulator/driver.h"
#include "platform/linux/owned.h"

class CairoSurface final : public Surface {
public:
    explicit CairoSurface(cairo_surface_t* surface) : surface_(surface) {}
    cairo_surface_t* Get() const { return surface_.get(); }

private:
    CairoSurfacePtr surface_;
};

// The Cairo surface of one of the backend's surfaces, or null.
inline cairo_surface_t* CairoOf(Surface* surface)
{
    return surface ? static_cast<CairoSurface*>(surface)->Get() : nullptr;
}

class DescribedFont final : public FontFace {
public:
    explicit DescribedFont(PangoFontDescription* description) : description_(description) {}
    const PangoFontDescription* Description() const { return description_.get(); }

private:
    PangoFontDescriptionPtr description_;
};
