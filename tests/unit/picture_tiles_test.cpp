/*
 * Checks which rectangle of a window PictureTiles asks to have sent again when a new picture
 * arrives. The tests draw small cairo pictures, change single pixels and pass them to Changed,
 * which remembers what it saw, so the order of the calls decides each result. The first two whole
 * pictures come back whole, and from the third on only the bounds of the differing tiles do.
 * Partial areas, another opacity and a new size are the exceptions tested at the end.
 */
#include "platform/linux/picture_tiles.h"

#include "platform/linux/cairo_surface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// 100 = 3 * 32 + 4 and 70 = 2 * 32 + 6 give four columns and three rows, the corner tile being 4
// by 6.
constexpr int kWidth = 100, kHeight = 70;  // tiles of 32: the last column and row are narrower
constexpr int kTile = PictureTiles::kSize;

using Picture = std::unique_ptr<CairoSurface>;

Picture NewPicture(int width = kWidth, int height = kHeight)
{
    auto picture = std::make_unique<CairoSurface>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(picture->Get());
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.8);
    cairo_rectangle(cr, 5, 5, width - 10, height - 10);
    cairo_fill(cr);
    cairo_destroy(cr);
    return picture;
}

// Cairo needs the flush before its memory is touched directly and the dirty mark afterwards. The
// stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
void SetPixel(const Picture& picture, int x, int y, uint32_t argb)
{
    cairo_surface_t* surface = picture->Get();
    cairo_surface_flush(surface);
    auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                            y * cairo_image_surface_get_stride(surface));
    row[x] = argb;
    cairo_surface_mark_dirty(surface);
}

// The source holds a bare pointer, so the picture must outlive it.
LayeredSource Source(const Picture& picture, POINT origin = {0, 0}, double opacity = 1)
{
    return {picture.get(), origin, opacity};
}

constexpr cairo_rectangle_int_t kWhole{0, 0, kWidth, kHeight};
constexpr cairo_rectangle_int_t kNothing{0, 0, 0, 0};

void ExpectRect(const cairo_rectangle_int_t& got, const cairo_rectangle_int_t& want, const char* what)
{
    // An empty rectangle may lie anywhere, so only its area is compared.
    if (want.width == 0) {
        EXPECT_EQ(got.width * got.height, 0) << what;
        return;
    }
    EXPECT_EQ(got.x, want.x) << what;
    EXPECT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.width, want.width) << what;
    EXPECT_EQ(got.height, want.height) << what;
}

// From the second picture on, the window knows the picture's digests.
void ShowTwice(PictureTiles& tiles, const Picture& picture)
{
    tiles.Changed(Source(picture), kWhole, kWidth, kHeight);
    tiles.Changed(Source(picture), kWhole, kWidth, kHeight);
}

TEST(PictureTiles, OnlyTheTilesAPictureChangesAreSentAgain)
{
    PictureTiles tiles;
    Picture picture = NewPicture();
    ExpectRect(tiles.Changed(Source(picture), kWhole, kWidth, kHeight), kWhole, "the first picture, whole");
    ExpectRect(tiles.Changed(Source(picture), kWhole, kWidth, kHeight), kWhole, "the same picture, not yet digested");
    ExpectRect(tiles.Changed(Source(picture), kWhole, kWidth, kHeight), kNothing, "the same picture again");

    struct Case {
        const char* what;
        int x, y;
        uint32_t argb;
        cairo_rectangle_int_t changed;
    };
    // The cases build on each other: each picture is compared with the one the case before left.
    // Pixel (40, 40) is in column 40 / 32 = 1 and row 1, and pixel (99, 69) is in column 3 and row
    // 2, the tile that starts at (96, 64).
    const Case cases[] = {
        {"a colour in the first tile", 10, 10, 0xFF00FF00, {0, 0, kTile, kTile}},
        {"only an alpha in a middle tile", 40, 40, 0x00000000, {kTile, kTile, kTile, kTile}},
        {"a pixel in the narrow corner tile",
         kWidth - 1,
         kHeight - 1,
         0x80402010,
         {3 * kTile, 2 * kTile, kWidth - 3 * kTile, kHeight - 2 * kTile}},
    };
    for (const Case& c : cases) {
        SetPixel(picture, c.x, c.y, c.argb);
        ExpectRect(tiles.Changed(Source(picture), kWhole, kWidth, kHeight), c.changed, c.what);
    }
    // Pixel (70, 5) is in column 2, row 0 and pixel (5, 60) in column 0, row 1. Their bounds are
    // three tiles by two, 96 by 64, though only two of the six tiles changed.
    SetPixel(picture, 70, 5, 0xFFFFFFFF);
    SetPixel(picture, 5, 60, 0xFFFFFFFF);
    ExpectRect(tiles.Changed(Source(picture), kWhole, kWidth, kHeight), {0, 0, 3 * kTile, 2 * kTile},
               "two tiles apart: the rectangle that holds both");
}

// A bitmap that holds only the area: the window's origin lies outside it. Tiles the area cuts are not known whole
// afterwards, so the next whole picture sends them again, and only them.
TEST(PictureTiles, APartialAreaIsSentAsItIsAndItsTilesAfterwards)
{
    PictureTiles tiles;
    Picture picture = NewPicture();
    ShowTwice(tiles, picture);
    const cairo_rectangle_int_t button{40, 36, 20, 10};
    Picture part = NewPicture(button.width, button.height);
    // The origin (-40, -36) puts the bitmap's first pixel at window point (40, 36). The button
    // ends before (60, 46), so it stays within the one tile from (32, 32) to (64, 64) and covers
    // only part of it.
    ExpectRect(tiles.Changed(Source(part, {-button.x, -button.y}), button, kWidth, kHeight), button, "the button");
    ExpectRect(tiles.Changed(Source(picture), kWhole, kWidth, kHeight), {kTile, kTile, kTile, kTile},
               "the whole picture: the button's tile");
    ExpectRect(tiles.Changed(Source(picture), kWhole, kWidth, kHeight), kNothing, "and then nothing");
}

TEST(PictureTiles, ANewSizeOrAnOpacitySendsTheWholeArea)
{
    PictureTiles tiles;
    Picture picture = NewPicture();
    ShowTwice(tiles, picture);
    ExpectRect(tiles.Changed(Source(picture, {0, 0}, 0.5), kWhole, kWidth, kHeight), kWhole, "half opaque");
    // The pixels are the same as before the half-opaque picture, yet the whole area is due because
    // the opacity changed back.
    ExpectRect(tiles.Changed(Source(picture), kWhole, kWidth, kHeight), kWhole, "opaque again");
    Picture smaller = NewPicture(kWidth - 10, kHeight);
    const cairo_rectangle_int_t resized{0, 0, kWidth - 10, kHeight};
    ExpectRect(tiles.Changed(Source(smaller), resized, kWidth - 10, kHeight), resized, "resized");
}

}  // namespace
