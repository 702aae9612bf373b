#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/game_dialog.h"
#include "platform/linux/test_desktop.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/x_clients.h"

// X's headers come last: they define macros such as None and Status.
#include <X11/extensions/Xrandr.h>

namespace {

// True once the label shows white text on black and nothing else.
bool ShowsWhiteTextOnBlack(HWND label)
{
    const RECT r = RectOf(label);
    return PumpUntil([&] {
        GdkPixbuf* shot = CaptureScreen(r);
        int white = 0, black = 0, other = 0;
        for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y) {
            for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x) {
                const unsigned p = PixelAt(shot, x, y);
                (p == 0xFFFFFF ? white : p == 0 ? black : other)++;
            }
        }
        g_object_unref(shot);
        return white > 20 && black > white && other == 0;
    });
}

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const WString sid = Sid();
        std::copy(sid.begin(), sid.end(), game.m_szSid);
        ASSERT_TRUE(game.Create(IDD_GAME, nullptr));
        PumpIdle();
    }

    void TearDown() override
    {
        if (game.m_hWnd) game.DestroyWindow();
    }

    virtual WString Sid() const { return TEXT("12"); }

    HWND Child(int id) { return GetDlgItem(game.m_hWnd, id); }

    void Mouse(test_desktop::PointerAction action, int x, int y)
    {
        test_desktop::DeliverPointer(game.m_hWnd, action, 1, {x, y}, 0);
        PumpIdle();
    }

    CGameDialog game;
};

TEST_F(GameWindow, CoversTheWorkAreaWithTheBrowserUnderTheStrip)
{
    const RECT window = RectOf(game.m_hWnd);
    EXPECT_EQ(window.left, kWorkArea.left);
    EXPECT_EQ(window.top, kWorkArea.top);
    EXPECT_EQ(window.right, kWorkArea.right);
    EXPECT_EQ(window.bottom, kWorkArea.bottom);
    const RECT browser = RectOf(game.m_browser.m_hWnd);
    EXPECT_EQ(browser.left, 2);
    EXPECT_EQ(browser.top, 40);
    EXPECT_EQ(browser.right, 1920 - 2);
    EXPECT_EQ(browser.bottom, 1040 - 2);
    EXPECT_EQ(RectOf(Child(ID_GAME_CLOSE)).left, 1920 - 30);
    EXPECT_EQ(RectOf(Child(ID_GAME_REFRESH)).left, 1920 - 460);
    EXPECT_EQ(RectOf(Child(IDC_LOGO)).right - RectOf(Child(IDC_LOGO)).left, 41);
}

TEST_F(GameWindow, ANarrowWindowPlacesRefreshAtANegativeX)
{
    game.LayoutControls(400, 700);
    RECT refresh{};
    GetWindowRect(Child(ID_GAME_REFRESH), &refresh);
    EXPECT_EQ(refresh.left, 400 - 460);
}

TEST_F(GameWindow, ZoneTitleIsWhiteOnBlack)
{
    WCHAR title[100];
    GetWindowTextW(Child(IDC_ZONE_TITLE), title, 100);
    EXPECT_EQ(WString(title), TEXT("双线12区"));
    EXPECT_TRUE(ShowsWhiteTextOnBlack(Child(IDC_ZONE_TITLE)));
}

// A server id ending in a character of two code units that the title's 99 units would cut in two.
class GameWindowWithLongZone : public GameWindow {
protected:
    WString Sid() const override { return WString(96, TEXT('7')) + TEXT("\U0001F600"); }
};

TEST_F(GameWindowWithLongZone, ItsTitleIsCutBeforeTheSplitCharacterAndStillShows)
{
    WCHAR title[100];
    GetWindowTextW(Child(IDC_ZONE_TITLE), title, 100);
    EXPECT_EQ(WString(title), TEXT("双线") + WString(96, TEXT('7')));
    EXPECT_TRUE(ShowsWhiteTextOnBlack(Child(IDC_ZONE_TITLE)));
}

TEST_F(GameWindow, DoubleClickTogglesMaximisedAndNormal)
{
    Mouse(test_desktop::PointerAction::Move, 600, 20);
    Mouse(test_desktop::PointerAction::DoublePress, 600, 20);
    Mouse(test_desktop::PointerAction::Release, 600, 20);
    EXPECT_FALSE(game.m_bMaximized);
    RECT normal = RectOf(game.m_hWnd);
    EXPECT_EQ(normal.right - normal.left, 1297);
    EXPECT_EQ(normal.bottom - normal.top, 703);
    EXPECT_EQ(normal.left, (1920 - 1297) / 2) << "restored centred on the work area";
    EXPECT_EQ(normal.top, (1040 - 703) / 2);
    Mouse(test_desktop::PointerAction::DoublePress, 600, 20);
    EXPECT_TRUE(game.m_bMaximized);
    EXPECT_EQ(RectOf(game.m_hWnd).right, kWorkArea.right);
}

// Presses a border point and drags it by dx, dy, as the player would.
void Drag(CGameDialog& game, POINT from, int dx, int dy)
{
    auto deliver = [&](test_desktop::PointerAction action, int x, int y) {
        test_desktop::DeliverPointer(game.m_hWnd, action, 1, {x, y}, 0);
        PumpIdle();
    };
    deliver(test_desktop::PointerAction::Move, from.x, from.y);
    deliver(test_desktop::PointerAction::Press, from.x, from.y);
    deliver(test_desktop::PointerAction::Move, from.x + dx, from.y + dy);
    deliver(test_desktop::PointerAction::Release, from.x + dx, from.y + dy);
}

// The resize cursor of an edge does not stay over the strip's buttons or the strip itself.
TEST_F(GameWindow, EachWindowUnderThePointerChoosesTheCursor)
{
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW), sizeWE = LoadCursorW(nullptr, IDC_SIZEWE);
    const RECT close = RectOf(Child(ID_GAME_CLOSE));
    const struct {
        POINT at{};
        HCURSOR expected;
        const char* where;
    } steps[] = {
        {{1919, 300}, sizeWE, "the right edge"},
        {{close.left + 5, close.top + 5}, arrow, "the close button"},
        {{1919, 300}, sizeWE, "the right edge again"},
        {{600, 20}, arrow, "the strip"},
    };
    for (const auto& step : steps) {
        Mouse(test_desktop::PointerAction::Move, step.at.x, step.at.y);
        EXPECT_EQ(GetCursor(), step.expected) << step.where;
    }
}

TEST_F(GameWindow, ResizingKeepsAboveTheMinimum)
{
    game.ShowWindow(SW_SHOWNORMAL);
    game.m_bMaximized = false;
    game.MoveWindow(100, 100, 975, 800);
    PumpIdle();
    Drag(game, {1, 400}, 10, 0);  // the left edge: 965 would not be wider than 970
    RECT r = RectOf(game.m_hWnd);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right - r.left, 975);

    Drag(game, {974, 400}, 30, 0);  // the right edge grows freely
    EXPECT_EQ(RectOf(game.m_hWnd).right - RectOf(game.m_hWnd).left, 1005);

    game.MoveWindow(100, 100, 500, 400);
    PumpIdle();
    Drag(game, {1, 1}, 3, 3);  // the top-left corner first grows a small window to the minimum
    r = RectOf(game.m_hWnd);
    EXPECT_EQ(r.right - r.left, 970);
    EXPECT_EQ(r.bottom - r.top, 700);
}

TEST_F(GameWindow, EnterEscapeAndCloseRequestLeaveItOpen)
{
    PressEnterEscapeAndClose(game.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(game.m_hWnd));
}

// The test display split into two monitors side by side for as long as the object lives, as `xrandr --setmonitor`
// splits a wide screen: the left one, primary, takes the display's output; the right one is a part of the screen
// named without one. The display's own monitor comes back after.
class TwoMonitors : public XConnection {
public:
    static constexpr RECT kLeft{0, 0, 960, 1040};
    static constexpr RECT kRight{960, 0, 1920, 1040};

    TwoMonitors()
    {
        XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display_, Root());
        const RROutput output = resources && resources->noutput > 0 ? resources->outputs[0] : 0;
        left_ = Add("orvel-test-left", kLeft, true, output);
        right_ = Add("orvel-test-right", kRight, false, 0);
        if (resources) XRRFreeScreenResources(resources);
        XSync(display_, False);
    }
    ~TwoMonitors()
    {
        for (Atom name : {left_, right_}) XRRDeleteMonitor(display_, Root(), name);
        XSync(display_, False);
    }
    TwoMonitors(const TwoMonitors&) = delete;
    TwoMonitors& operator=(const TwoMonitors&) = delete;

private:
    Window Root() { return DefaultRootWindow(display_); }

    Atom Add(const char* name, const RECT& area, bool primary, RROutput output)
    {
        XRRMonitorInfo* monitor = XRRAllocateMonitor(display_, output ? 1 : 0);
        monitor->name = XInternAtom(display_, name, False);
        monitor->primary = primary;
        monitor->x = area.left;
        monitor->y = area.top;
        monitor->width = area.right - area.left;
        monitor->height = area.bottom - area.top;
        monitor->mwidth = monitor->width / 4;
        monitor->mheight = monitor->height / 4;
        if (output) monitor->outputs[0] = output;
        XRRSetMonitor(display_, Root(), monitor);
        const Atom added = monitor->name;
        XRRFreeMonitors(monitor);
        return added;
    }

    Atom left_ = 0;
    Atom right_ = 0;
};

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Where the X server has the window now.
RECT ShownRect(HWND hwnd)
{
    GdkWindow* window = gtk_widget_get_window(test_desktop::DesktopWindowOf(hwnd));
    if (!window) return {};
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    return {x, y, x + gdk_window_get_width(window), y + gdk_window_get_height(window)};
}

// Maximised, the game window fills the monitor it is on, wherever the player has moved it: the primary one at the
// start, then the other one, then the primary one again.
TEST(GameWindowOnTwoMonitors, MaximisesOnTheMonitorItIsOn)
{
    TwoMonitors monitors;
    CGameDialog game;
    ASSERT_TRUE(game.Create(IDD_GAME, nullptr));
    EXPECT_TRUE(PumpUntil([&] { return SameRect(ShownRect(game.m_hWnd), TwoMonitors::kLeft); }));
    const struct {
        const char* label;
        RECT moved;
        RECT maximised;
    } cases[] = {
        {"moved onto the right monitor", {1000, 100, 1970, 800}, TwoMonitors::kRight},
        {"moved back onto the left one", {10, 100, 980, 800}, TwoMonitors::kLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SendMessageW(game.m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(300, 20));
        ASSERT_FALSE(game.m_bMaximized);
        game.MoveWindow(c.moved.left, c.moved.top, c.moved.right - c.moved.left, c.moved.bottom - c.moved.top, TRUE);
        SendMessageW(game.m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(300, 20));
        ASSERT_TRUE(game.m_bMaximized);
        EXPECT_TRUE(SameRect(RectOf(game.m_hWnd), c.maximised));
        EXPECT_TRUE(PumpUntil([&] { return SameRect(ShownRect(game.m_hWnd), c.maximised); }));
    }
    game.DestroyWindow();
}

}  // namespace
