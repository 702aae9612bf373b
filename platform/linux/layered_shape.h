// The part of a layered window that takes the pointer and, without a compositor, shows: its pixels that are not
// fully transparent. It is kept from one picture to the next, so that a change is looked at only where it happened.
#pragma once

#include <cairo.h>

#include "platform/emulator/driver.h"
#include "platform/linux/owned.h"

class LayeredShape {
public:
    // Takes the source's alpha inside the area (window coordinates) and keeps the shape outside it; true when the
    // shape changed.
    bool Update(const LayeredSource& source, const cairo_rectangle_int_t& area);
    cairo_region_t* Region() const { return region_.get(); }

private:
    CairoRegionPtr region_;
};
