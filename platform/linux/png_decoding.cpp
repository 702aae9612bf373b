/*
 * Feeds PNG bytes held in memory to Cairo's stream decoder through a callback that consumes them
 * from the front of a view.
 */
#include "platform/linux/png_decoding.h"

#include <cstring>

namespace {

struct PngReader {
    std::string_view rest;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length)
{
    std::string_view& rest = static_cast<PngReader*>(closure)->rest;
    // Cairo needs the full length or an error, so a truncated file fails here.
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, rest.data(), length);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

CairoSurfacePtr DecodePng(std::string_view png)
{
    PngReader reader{png};
    CairoSurfacePtr surface(cairo_image_surface_create_from_png_stream(ReadPng, &reader));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return surface;
}
