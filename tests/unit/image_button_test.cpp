/*
 * Puts image buttons on a visible popup and judges them by their size and by the pixels the screen
 * shows. Make creates a button, gives it its pictures and then fits its size; Pointer sends mouse
 * input through the owner window, as the desktop would. Painting follows input with a delay, so
 * colours are mostly awaited with ShowsPixel rather than read once.
 */
#include <gtest/gtest.h>

#include "platform/linux/test_desktop.h"
#include "res/resource_ids.h"
#include "skin/image_button.h"
#include "skin/png_image.h"
#include "tests/support/desktop_fixture.h"

namespace {

class ImageButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, TEXT(""), TEXT(""), WS_POPUP | WS_VISIBLE, {200, 200, 400, 300}, nullptr, 0));
    }

    void Make(CImageButton& button, LPCWSTR caption, UINT normal, UINT hover, UINT id)
    {
        ASSERT_TRUE(button.Create(caption, WS_CHILD | WS_VISIBLE, {10, 10, 110, 40}, &owner, id));
        // The pictures must be set before SizeToContent, which takes the button's size from them.
        // A hover id of 0 means no hover picture.
        button.m_pNormalImage = LoadPngImage(normal);
        button.m_pHoverImage = hover ? LoadPngImage(hover) : nullptr;
        button.SizeToContent();
    }

    // The colour of one of the button's pixels on screen.
    unsigned ScreenPixel(CImageButton& button, int x, int y)
    {
        RECT r{};
        button.GetWindowRect(&r);
        GdkPixbuf* shot = CaptureScreen({r.left + x, r.top + y, r.left + x + 1, r.top + y + 1});
        const unsigned pixel = PixelAt(shot, 0, 0);
        g_object_unref(shot);
        return pixel;
    }

    // Waits until the screen shows a pixel of the button in a colour, or not in it.
    bool ShowsPixel(CImageButton& button, int x, int y, unsigned colour, bool equal = true)
    {
        // With equal false the comparison is turned round, and the wait ends once the pixel has
        // some other colour.
        return PumpUntil([&] { return (ScreenPixel(button, x, y) == colour) == equal; });
    }

    // The point is in the owner's coordinates. Buttons start at 10,10, so 15,15 lies 5 pixels
    // inside one.
    void Pointer(test_desktop::PointerAction action, int x, int y)
    {
        test_desktop::DeliverPointer(owner.m_hWnd, action, 1, {x, y}, 0);
        PumpIdle();
    }

    CWnd owner;
};

TEST_F(ImageButtonTest, CaptionlessButtonFitsItsPictureAndShiftsWhilePressed)
{
    CImageButton button;
    Make(button, nullptr, IDB_GAME_CLOSE_NORMAL, IDB_GAME_CLOSE_HOVER, ID_GAME_CLOSE);
    RECT r{};
    button.GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, 23);
    EXPECT_EQ(r.bottom - r.top, 23);
    EXPECT_TRUE(ShowsPixel(button, 0, 11, 0x000000, false)) << "the normal picture starts at 0,0";
    Pointer(test_desktop::PointerAction::Move, 15, 15);
    // The hover state must be in place before the press, since the pressed look is checked with
    // the hover picture.
    ASSERT_TRUE(PumpUntil([&] { return button.m_bHovered; }));
    Pointer(test_desktop::PointerAction::Press, 15, 15);
    // The hover picture drawn one pixel right and down: the left column is the black ground.
    EXPECT_TRUE(ShowsPixel(button, 0, 11, 0x000000));
    // Column 22 is the button's last. It now shows the picture's column 21, so it is not black.
    EXPECT_TRUE(ShowsPixel(button, 22, 11, 0x000000, false));
    Pointer(test_desktop::PointerAction::Release, 15, 15);
    EXPECT_TRUE(ShowsPixel(button, 0, 11, 0x000000, false));
}

TEST_F(ImageButtonTest, CaptionedButtonMeasuresItsCaption)
{
    CImageButton button;
    Make(button, TEXT("刷新"), IDB_GAME_REFRESH_NORMAL, IDB_GAME_REFRESH_HOVER, ID_GAME_REFRESH);
    ASSERT_GT(button.m_captionExtent.cx, 0);
    RECT r{};
    button.GetWindowRect(&r);
    // The picture takes 15 pixels each way. A caption of 24 by 12, for instance, would give a
    // width of 15 + 24 + 3 = 42 and a height of 15 + 1 = 16.
    EXPECT_EQ(r.right - r.left, 15 + button.m_captionExtent.cx + 3);
    EXPECT_EQ(r.bottom - r.top, std::max<LONG>(15, button.m_captionExtent.cy) + 1);
    // White caption pixels right of the picture.
    EXPECT_TRUE(PumpUntil([&] {
        // Starts 17 pixels in, past the 15-pixel picture, so that its own light pixels are not
        // taken for the caption.
        GdkPixbuf* shot = CaptureScreen({r.left + 17, r.top, r.right, r.bottom});
        bool white = false;
        for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x) {
            for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y) white |= PixelAt(shot, x, y) > 0xC0C0C0;
        }
        g_object_unref(shot);
        return white;
    }));
}

TEST_F(ImageButtonTest, DisabledLogoKeepsItsPictureAndIgnoresThePointer)
{
    CImageButton logo;
    Make(logo, nullptr, IDB_LOGO, 0, IDC_LOGO);
    EnableWindow(logo.m_hWnd, FALSE);
    ASSERT_TRUE(ShowsPixel(logo, 20, 20, 0x000000, false));
    const unsigned before = ScreenPixel(logo, 20, 20);
    Pointer(test_desktop::PointerAction::Move, 20, 20);
    // The condition never holds, so this just pumps messages for 30 ms, time enough for an
    // unwanted hover to show.
    PumpUntil([] { return false; }, std::chrono::milliseconds(30));
    EXPECT_FALSE(logo.m_bHovered);
    EXPECT_EQ(ScreenPixel(logo, 20, 20), before);
}

TEST_F(ImageButtonTest, WithoutPicturesItStaysBlackAndKeepsItsSize)
{
    CImageButton button;
    ASSERT_TRUE(button.Create(TEXT("清缓存"), WS_CHILD | WS_VISIBLE, {10, 10, 110, 40}, &owner, ID_GAME_CLEAR_CACHE));
    button.SizeToContent();
    RECT r{};
    button.GetWindowRect(&r);
    // The width given at creation, 110 - 10, is kept, as there is no picture to fit.
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_TRUE(ShowsPixel(button, 50, 15, 0x000000));
}

}  // namespace
