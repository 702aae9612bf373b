// PeekMessageW and the desktop's own work: what waits in the queue does not hold it back.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "platform/afx/wnd.h"
#include "tests/support/desktop_fixture.h"

namespace {

constexpr UINT kProbe = WM_USER + 100;

gboolean Mark(gpointer ran)
{
    *static_cast<bool*>(ran) = true;
    return G_SOURCE_REMOVE;
}

// A redraw the desktop has due is done before PeekMessageW answers, also while a posted message waits: a window's
// picture reaches the screen even when its program only peeks.
TEST(PeekMessage, LetsTheDesktopRedrawWhileMessagesWait)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, TEXT(""), TEXT(""), WS_POPUP, {0, 0, 10, 10}, nullptr, 0));
    PumpIdle();
    bool redrawn = false;
    g_idle_add_full(GDK_PRIORITY_REDRAW, Mark, &redrawn, nullptr);
    ASSERT_TRUE(PostMessageW(window.m_hWnd, kProbe, 7, 0));

    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, kProbe);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_TRUE(redrawn);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, kProbe, kProbe, PM_REMOVE));
    window.DestroyWindow();
}

}  // namespace
