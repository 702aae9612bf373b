// What the emulator makes of the desktop's own reports (a window manager's moves and show states, the pointer
// between two moves), which have no counterpart a program could call on Windows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/emulator/driver.h"
#include "tests/core/null_desktop.h"
#include "tests/core/recorder.h"

namespace {

// 400 wide and 300 high. The steps below count on that size when they tell a move from a resize.
constexpr RECT kPlace{100, 100, 500, 400};

TEST(DesktopInput, ShowStatesAndMovesTheDesktopReports)
{
    Recorder window(WS_POPUP | WS_VISIBLE, kPlace);
    const HWND w = window.m_hWnd;
    Watch({WM_MOVE, WM_SIZE});
    ExpectSteps({
        {"the desktop maximises it",
         [&] { core::DeliverShowState(w, ShowState::Maximized); },
         {{w, WM_SIZE, SIZE_MAXIMIZED}}},
        {"the desktop reports the state it has", [&] { core::DeliverShowState(w, ShowState::Maximized); }, {}},
        {"the desktop restores it",
         [&] { core::DeliverShowState(w, ShowState::Normal); },
         {{w, WM_SIZE, SIZE_RESTORED}}},
        {"the desktop moves it",
         [&] {
             // Still 400 by 300, only at another corner, so WM_MOVE comes without a WM_SIZE.
             core::DeliverConfigure(w, {10, 20, 410, 320});
         },
         {{w, WM_MOVE, 0}}},
        {"the desktop minimises it",
         [&] { core::DeliverShowState(w, ShowState::Minimized); },
         {{w, WM_SIZE, SIZE_MINIMIZED}}},
        {"a minimised window's place is not the desktop's", [&] { core::DeliverConfigure(w, kPlace); }, {}},
        {"the desktop brings it back",
         [&] { core::DeliverShowState(w, ShowState::Normal); },
         {{w, WM_SIZE, SIZE_RESTORED}}},
        {"hidden, the desktop's word is not taken",
         [&] {
             // Hiding comes last because the steps share one window, and each starts from the
             // state the one before left.
             window.ShowWindow(SW_HIDE);
             core::DeliverConfigure(w, NullDriver::kWorkArea);
         },
         {}},
    });
    // The place is still {10, 20, 410, 320}, the last one reported while the window was shown and
    // not minimised. kPlace would give a left of 100, so 10 shows that the later reports were
    // dropped.
    RECT rect{};
    window.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right - rect.left, 400);
}

TEST(DesktopInput, APointerMoveStartsTheHoverWaitAgain)
{
    Recorder window(WS_POPUP | WS_VISIBLE, kPlace);
    const HWND w = window.m_hWnd;
    MovePointerTo(w, {5, 5});
    PumpQueue();
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER, w, 400};
    ASSERT_TRUE(_TrackMouseEvent(&track));
    Watch({WM_MOUSEHOVER});

    // The wait is 400 ms, and the clock is the null driver's. The one-pixel move at 300 restarts
    // it, so at 600 only 300 ms have passed at rest and nothing comes. The last 100 complete the
    // wait.
    TheNullDriver().AdvanceTime(300);
    MovePointerTo(w, {6, 5});
    TheNullDriver().AdvanceTime(300);
    PumpQueue();
    EXPECT_EQ(Take(), std::vector<Received>{});
    TheNullDriver().AdvanceTime(100);
    PumpQueue();
    EXPECT_EQ(Take(), (std::vector<Received>{{w, WM_MOUSEHOVER, 0}}));
}

}  // namespace
