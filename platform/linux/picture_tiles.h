// What a layered window's new picture changed: the window remembers a digest of each tile of the picture it shows, so
// that a picture composed again as a whole is sent to the X server, and its shape recomputed, only where it differs.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/emulator/driver.h"

class PictureTiles {
public:
    // The smallest rectangle (window coordinates) inside the area that holds every tile of the window's width x height
    // picture that the source changes; empty when it changes none. Tiles the area or the source covers only in part
    // count as changed, and are looked at afresh next time, as is the first picture of a size.
    cairo_rectangle_int_t Changed(const LayeredSource& source, const cairo_rectangle_int_t& area, int width,
                                  int height);

    static constexpr int kSize = 32;

private:
    struct Pixels {
        cairo_surface_t* surface;
        POINT origin{};
    };

    void Reset(int width, int height);
    bool Covers(const Pixels& source, const cairo_rectangle_int_t& area, int column, int row) const;
    std::vector<uint64_t> Digests(const Pixels& source, const cairo_rectangle_int_t& area, int row, int first,
                                  int last) const;

    int width_ = 0, height_ = 0, columns_ = 0;
    bool shownBefore_ = false;       // a picture of this size was shown
    std::vector<uint64_t> digests_;  // row by row; kUnknown for a tile not seen whole
};
