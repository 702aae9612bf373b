/*
 * Checks which windows get an X visual with an alpha channel, by reading the depth of the GDK
 * window behind each HWND. Every depth is read only after a wait for the window to be viewable.
 * One test takes the client's windows as they are created, the other a bare popup whose layered
 * style is set and then cleared while it is shown.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>

#include "game/game_dialog.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/linux/test_desktop.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/test_variables.h"

namespace {

GdkWindow* XWindowOf(HWND hwnd) { return gtk_widget_get_window(test_desktop::DesktopWindowOf(hwnd)); }

// Bits per pixel of the window's X visual: 32 with an alpha channel, 24 without.
int DepthOf(HWND hwnd)
{
    GdkWindow* window = XWindowOf(hwnd);
    // With no GDK window the answer is 0, which matches neither expected depth.
    return window ? gdk_visual_get_depth(gdk_window_get_visual(window)) : 0;
}

// X fixes a window's visual at creation, so a new depth needs a new X window; each poll therefore
// looks the GDK window up afresh.
bool Viewable(HWND hwnd)
{
    return PumpUntil([&] { return XWindowOf(hwnd) && gdk_window_is_viewable(XWindowOf(hwnd)); });
}

const TestVariables kSite("WindowVisual", {{"ORVEL_SITE", "http://127.0.0.1:8079"}});

TEST(WindowVisual, OnlyTheLayeredLauncherFrameHasAnAlphaChannel)
{
    CRovidUzavEvoradDlg launcher;
    ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
    CGameDialog game;
    ASSERT_TRUE(game.Create(IDD_GAME, nullptr));
    PumpIdle();
    ASSERT_TRUE(Viewable(launcher.m_hWnd));
    ASSERT_TRUE(Viewable(launcher.m_browserDlg.m_hWnd));
    ASSERT_TRUE(Viewable(game.m_hWnd));
    EXPECT_EQ(DepthOf(launcher.m_hWnd), 32);
    EXPECT_EQ(DepthOf(launcher.m_browserDlg.m_hWnd), 24);
    EXPECT_EQ(DepthOf(game.m_hWnd), 24);
    game.DestroyWindow();
    launcher.DestroyWindow();
}

TEST(WindowVisual, AShownWindowTakesAndDropsTheAlphaChannelWithTheLayeredStyleAndStaysShown)
{
    HWND hwnd = CreateWindowExW(0, WC_DIALOG, TEXT(""), WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_TRUE(Viewable(hwnd));
    ASSERT_EQ(DepthOf(hwnd), 24);
    SetWindowLongW(hwnd, GWL_EXSTYLE, WS_EX_LAYERED);
    EXPECT_TRUE(Viewable(hwnd));
    EXPECT_EQ(DepthOf(hwnd), 32);
    SetWindowLongW(hwnd, GWL_EXSTYLE, 0);
    EXPECT_TRUE(Viewable(hwnd));
    EXPECT_EQ(DepthOf(hwnd), 24);
    DestroyWindow(hwnd);
}

}  // namespace
