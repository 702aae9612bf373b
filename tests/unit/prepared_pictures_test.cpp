/*
 * Compares the pictures PreparedPicture hands out after the start-up work has begun with the same
 * PNG bytes decoded on the spot. The lookup takes the bytes of the PNG, not its id, so the tests
 * read the resources themselves and also try bytes that belong to none.
 */
#include "platform/linux/prepared_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/afx/app.h"
#include "platform/linux/png_decoding.h"
#include "platform/linux/start_up_work.h"
#include "platform/resources.h"

namespace {

std::string PngResource(UINT id)
{
    HMODULE module = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), TEXT("PNG"));
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    // A missing resource gives an empty string, which the loop over the ids skips.
    return bytes ? std::string(bytes, SizeofResource(module, resource)) : std::string();
}

bool SamePixels(cairo_surface_t* a, cairo_surface_t* b)
{
    const int height = cairo_image_surface_get_height(a);
    const int stride = cairo_image_surface_get_stride(a);
    // Size and stride are compared before the bytes, so memcmp runs only when both buffers are
    // equally long.
    return cairo_image_surface_get_format(a) == cairo_image_surface_get_format(b) &&
           cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
           height == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), size_t(stride) * height) == 0;
}

TEST(PreparedPictures, EveryPngResourceIsTheSamePictureAsOneDecodedOnDemand)
{
    StartStartUpWork();
    int resources = 0;
    for (UINT id = 132; id <= 185; ++id) {
        const std::string png = PngResource(id);
        if (png.empty()) continue;
        ++resources;
        const CairoSurfacePtr prepared = PreparedPicture(png);
        const CairoSurfacePtr late = DecodePng(png);
        ASSERT_NE(prepared, nullptr) << id;
        ASSERT_NE(late, nullptr) << id;
        EXPECT_TRUE(SamePixels(prepared.get(), late.get())) << id;
    }
    // Keeps the test from passing when hardly a resource was found.
    EXPECT_GT(resources, 40);
}

TEST(PreparedPictures, OnlyTheResourcesExactBytesFindAPreparedPicture)
{
    StartStartUpWork();
    std::string changed = PngResource(153);
    // Flipping one bit of the last byte keeps the length, so a match by size or by the first bytes
    // alone would be caught.
    changed.back() ^= 1;
    const std::string cases[] = {changed, PngResource(153).substr(0, 1000), "", "not a picture"};
    for (const std::string& png : cases) EXPECT_EQ(PreparedPicture(png), nullptr) << png.size();
}

}  // namespace
