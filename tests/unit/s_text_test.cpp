#include <gtest/gtest.h>

#include <cstdlib>

#include "res/resource_ids.h"
#include "skin/s_text.h"
#include "tests/support/desktop_fixture.h"

namespace {

// Text is antialiased: a pixel counts for a colour when every channel is close to it.
bool Near(unsigned pixel, unsigned colour)
{
    for (int shift : {0, 8, 16}) {
        const int a = (pixel >> shift) & 0xFF, b = (colour >> shift) & 0xFF;
        if (std::abs(a - b) > 0x30) return false;
    }
    return true;
}

// How many pixels of a window's screen area have each colour of interest.
struct Census {
    int matching = 0;
    int background = 0;
};

Census Count(const RECT& r, unsigned text, unsigned back)
{
    GdkPixbuf* shot = CaptureScreen(r);
    Census census;
    for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y) {
        for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x) {
            const unsigned p = PixelAt(shot, x, y);
            if (Near(p, text)) ++census.matching;
            if (Near(p, back)) ++census.background;
        }
    }
    g_object_unref(shot);
    return census;
}

Census Count(HWND hwnd, unsigned text, unsigned back)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return Count(r, text, back);
}

TEST(TextLabel, UnstyledIsBlackOnWhiteAndRestyledFillsItsWholeRectangle)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, TEXT(""), TEXT(""), WS_POPUP | WS_VISIBLE, {300, 300, 500, 400}, nullptr, 0));
    CSText label;
    ASSERT_TRUE(label.Create(TEXT("双线12区"), WS_CHILD | WS_VISIBLE, {10, 10, 110, 40}, &owner, IDC_ZONE_TITLE));
    EXPECT_TRUE(PumpUntil([&] {
        const Census plain = Count(label.m_hWnd, 0x000000, 0xFFFFFF);
        return plain.matching > 10 && plain.background > plain.matching;
    })) << "black text on white";

    label.SetBackColor(RGB(0, 0, 0));
    label.SetBackColor(RGB(0, 0, 0));
    label.SetTextColor(RGB(255, 255, 255));
    label.SetTextFont(16, 0, FW_NORMAL, FALSE, FALSE, FALSE, TEXT("宋体"));
    // The whole rectangle turns black, not only the text cells.
    EXPECT_TRUE(PumpUntil([&] {
        const Census styled = Count(label.m_hWnd, 0xFFFFFF, 0x000000);
        return styled.matching > 10 && styled.matching + styled.background > 100 * 30 * 9 / 10;
    })) << "white text on black";
}

// The zone title is a word-wrapping static: a title wider than the label goes on below, not off its right edge.
TEST(TextLabel, ALongTitleWrapsOntoTheNextLine)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, TEXT(""), TEXT(""), WS_POPUP | WS_VISIBLE, {300, 300, 500, 400}, nullptr, 0));
    CSText label;
    ASSERT_TRUE(
        label.Create(TEXT("双线区双线区双线区"), WS_CHILD | WS_VISIBLE, {10, 2, 85, 35}, &owner, IDC_ZONE_TITLE));
    label.SetBackColor(RGB(0, 0, 0));
    label.SetTextColor(RGB(255, 255, 255));
    label.SetTextFont(16, 0, FW_NORMAL, FALSE, FALSE, FALSE, TEXT("宋体"));
    RECT r{};
    label.GetWindowRect(&r);
    const RECT firstLine{r.left, r.top, r.right, r.top + 16};
    const RECT secondLine{r.left, r.top + 17, r.right, r.bottom};
    EXPECT_TRUE(PumpUntil([&] {
        return Count(firstLine, 0xFFFFFF, 0).matching > 10 && Count(secondLine, 0xFFFFFF, 0).matching > 10;
    })) << "text on both lines";
}

}  // namespace
