/*
 * Loads the program's PNG resources by id through LoadPngImage and checks their sizes, their
 * status and what happens for ids without a picture. One test reads the resource bytes directly
 * instead, to tell pictures with alpha from those without.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/afx/app.h"
#include "platform/resources.h"
#include "skin/png_image.h"

namespace {

struct Expected {
    UINT id;
    UINT width;
    UINT height;
};

// The caller owns the image LoadPngImage returns, so it goes straight into a unique_ptr.
std::unique_ptr<Gdiplus::Image> Load(UINT id) { return std::unique_ptr<Gdiplus::Image>(LoadPngImage(id)); }

TEST(PngImage, EveryCataloguedPictureLoadsAtItsSize)
{
    std::vector<Expected> catalogue = {{153, 1306, 839}, {150, 40, 40}, {139, 71, 22}, {140, 71, 22},
                                       {138, 71, 22},    {145, 25, 25}, {144, 25, 25}, {146, 25, 25},
                                       {148, 39, 39},    {147, 39, 39}, {149, 39, 39}};
    for (UINT id : {132, 133, 134, 135, 136, 137, 141, 142, 143}) catalogue.push_back({id, 71, 24});
    for (UINT id : {156, 157, 158, 159, 160, 161, 162, 163, 164, 177, 178, 184, 185}) catalogue.push_back({id, 15, 15});
    for (UINT id = 165; id <= 173; ++id) catalogue.push_back({id, 22, 22});
    for (UINT id : {179, 180}) catalogue.push_back({id, 22, 22});
    for (const Expected& e : catalogue) {
        auto image = Load(e.id);
        ASSERT_NE(image, nullptr) << e.id;
        EXPECT_EQ(image->GetLastStatus(), Gdiplus::Ok) << e.id;
        EXPECT_EQ(image->GetWidth(), e.width) << e.id;
        EXPECT_EQ(image->GetHeight(), e.height) << e.id;
    }
}

// The PNG header's colour type: 2 is RGB, 6 is RGBA.
int ColourType(UINT id)
{
    HMODULE module = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), TEXT("PNG"));
    // The colour type is byte 25: 8 bytes of signature, 8 of chunk length and name, 8 of width and
    // height, then the bit depth at 24. An id without a resource ends here with -1.
    if (SizeofResource(module, resource) < 26) return -1;
    return static_cast<const BYTE*>(LockResource(LoadResource(module, resource)))[25];
}

TEST(PngImage, OnlyTheWindowButtonPicturesLackAlpha)
{
    for (UINT id = 132; id <= 185; ++id) {
        if (ColourType(id) < 0) continue;
        EXPECT_EQ(ColourType(id), id >= 165 && id <= 173 ? 2 : 6) << id;
    }
    // The loop skips ids it can't read and would pass if it skipped them all; these two lines fail
    // then.
    EXPECT_EQ(ColourType(165), 2);
    EXPECT_EQ(ColourType(153), 6);
}

TEST(PngImage, MissingIdsGiveAnEmptyPictureNotNull)
{
    // 151 and 174 are gaps among the ids in use, 0 and 9999 lie outside them.
    for (UINT id : {151u, 174u, 0u, 9999u}) {
        auto image = Load(id);
        ASSERT_NE(image, nullptr) << id;
        EXPECT_EQ(image->GetWidth(), 0u) << id;
        EXPECT_EQ(image->GetHeight(), 0u) << id;
        EXPECT_NE(image->GetLastStatus(), Gdiplus::Ok) << id;
    }
}

TEST(PngImage, OnlyTheLowSixteenBitsOfTheIdCount)
{
    // 65536 + 153 is 0x10099, whose low sixteen bits are 0x0099, or 153 again.
    auto image = Load(65536 + 153);
    EXPECT_EQ(image->GetWidth(), 1306u);
    EXPECT_EQ(image->GetHeight(), 839u);
}

TEST(PngImage, TwoLoadsAreIndependentPictures)
{
    auto first = Load(153);
    auto second = Load(153);
    EXPECT_NE(first.get(), second.get());
    // The second picture must keep its pixels after the first is freed.
    first.reset();
    EXPECT_EQ(second->GetWidth(), 1306u);
    EXPECT_NE(second->Data(), nullptr);
}

}  // namespace
