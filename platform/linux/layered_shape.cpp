#include "platform/linux/layered_shape.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/linux/cairo_surface.h"

namespace {

using Runs = std::vector<cairo_rectangle_int_t>;

bool SameColumns(const Runs& a, const Runs& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& r, const auto& s) { return r.x == s.x && r.width == s.width; });
}

// The runs of pixels that are not fully transparent in one row, from left to right, as rectangles one pixel high in
// window coordinates.
void RowRuns(const uint32_t* row, int left, int right, POINT origin, int y, bool hasAlpha, Runs& runs)
{
    runs.clear();
    int x = left;
    while (x < right) {
        while (x < right && hasAlpha && (row[x] >> 24) == 0) ++x;
        const int start = x;
        while (x < right && (!hasAlpha || (row[x] >> 24) != 0)) ++x;
        if (x > start) runs.push_back({start - origin.x, y - origin.y, x - start, 1});
    }
}

// The source's pixels inside the area that are not fully transparent. A row with the same runs as the row above
// makes that row's rectangles taller, so that a frame with straight sides is a handful of rectangles.
CairoRegionPtr OpaqueRegion(const LayeredSource& source, const cairo_rectangle_int_t& area)
{
    if (source.opacity <= 0) return CairoRegionPtr(cairo_region_create());
    cairo_surface_t* surface = CairoOf(source.surface);
    cairo_surface_flush(surface);
    const int left = std::max(area.x + source.origin.x, 0);
    const int right = std::min(area.x + area.width + source.origin.x, cairo_image_surface_get_width(surface));
    const int top = std::max(area.y + source.origin.y, 0);
    const int bottom = std::min(area.y + area.height + source.origin.y, cairo_image_surface_get_height(surface));
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    Runs done, growing, row;
    for (int y = top; y < bottom; ++y) {
        RowRuns(reinterpret_cast<const uint32_t*>(data + y * stride), left, right, source.origin, y, hasAlpha, row);
        if (SameColumns(row, growing)) {
            for (cairo_rectangle_int_t& r : growing) ++r.height;
        } else {
            done.insert(done.end(), growing.begin(), growing.end());
            growing.swap(row);
        }
    }
    done.insert(done.end(), growing.begin(), growing.end());
    return CairoRegionPtr(cairo_region_create_rectangles(done.data(), static_cast<int>(done.size())));
}

}  // namespace

bool LayeredShape::Update(const LayeredSource& source, const cairo_rectangle_int_t& area)
{
    CairoRegionPtr next(region_ ? cairo_region_copy(region_.get()) : cairo_region_create());
    cairo_region_subtract_rectangle(next.get(), &area);
    cairo_region_union(next.get(), OpaqueRegion(source, area).get());
    const bool changed = !region_ || !cairo_region_equal(next.get(), region_.get());
    region_ = std::move(next);
    return changed;
}
