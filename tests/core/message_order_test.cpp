// What windows receive, in order, for each thing done to them: each test watches the messages it is about, and
// each case compares the whole sequence at once. The same tables hold on Linux and under Windows' own user32.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/core/recorder.h"
#include "tests/core/test_desktop.h"

namespace {

constexpr RECT kPlace{100, 100, 500, 400};

TEST(MessageOrder, ShowStatesReportTheirMovesAndSizes)
{
    Recorder window(WS_POPUP | WS_VISIBLE, kPlace);
    const HWND w = window.m_hWnd;
    PumpQueue();
    Watch({WM_MOVE, WM_SIZE});
    ExpectSteps({
        {"maximise", [&] { window.ShowWindow(SW_SHOWMAXIMIZED); }, {{w, WM_MOVE, 0}, {w, WM_SIZE, SIZE_MAXIMIZED}}},
        {"maximise again", [&] { window.ShowWindow(SW_SHOWMAXIMIZED); }, {}},
        {"restore", [&] { window.ShowWindow(SW_SHOWNORMAL); }, {{w, WM_MOVE, 0}, {w, WM_SIZE, SIZE_RESTORED}}},
        {"moved", [&] { window.SetWindowPos(nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }, {{w, WM_MOVE, 0}}},
        {"hidden", [&] { window.ShowWindow(SW_HIDE); }, {}},
    });
    RECT rect{};
    window.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left, 400);
}

// User32 also moves a minimised window off the screen and back, with a WM_MOVE each way; the emulator does not yet
// (platform/emulator/window_manager.cpp says why), so this table watches the sizes alone.
TEST(MessageOrder, MinimisingAndComingBackReportTheState)
{
    Recorder window(WS_POPUP | WS_VISIBLE, kPlace);
    const HWND w = window.m_hWnd;
    PumpQueue();
    Watch({WM_SIZE});
    ExpectSteps({
        {"minimise", [&] { window.ShowWindow(SW_MINIMIZE); }, {{w, WM_SIZE, SIZE_MINIMIZED}}},
        {"minimise again", [&] { window.ShowWindow(SW_MINIMIZE); }, {}},
        {"restore", [&] { window.ShowWindow(SW_RESTORE); }, {{w, WM_SIZE, SIZE_RESTORED}}},
        {"maximise", [&] { window.ShowWindow(SW_SHOWMAXIMIZED); }, {{w, WM_SIZE, SIZE_MAXIMIZED}}},
        {"a maximised window minimised", [&] { window.ShowWindow(SW_MINIMIZE); }, {{w, WM_SIZE, SIZE_MINIMIZED}}},
        {"comes back maximised", [&] { window.ShowWindow(SW_RESTORE); }, {{w, WM_SIZE, SIZE_MAXIMIZED}}},
        {"and restored", [&] { window.ShowWindow(SW_RESTORE); }, {{w, WM_SIZE, SIZE_RESTORED}}},
    });
}

TEST(MessageOrder, AWindowHearsOfItsDestructionBeforeItsChildren)
{
    Recorder parent(WS_POPUP | WS_VISIBLE, kPlace);
    Recorder child(WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, &parent);
    const HWND p = parent.m_hWnd, c = child.m_hWnd;
    Watch({WM_DESTROY});
    parent.DestroyWindow();
    EXPECT_EQ(Take(), (std::vector<Received>{{p, WM_DESTROY, 0}, {c, WM_DESTROY, 0}}));
    EXPECT_FALSE(IsWindow(c));
}

TEST(MessageOrder, FocusLeavesOneWindowBeforeItReachesTheNext)
{
    Recorder top(WS_POPUP | WS_VISIBLE, kPlace);
    Recorder first(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, &top);
    Recorder second(WS_CHILD | WS_VISIBLE, {20, 0, 30, 10}, &top);
    first.SetFocus();
    Watch({WM_SETFOCUS, WM_KILLFOCUS});
    second.SetFocus();
    EXPECT_EQ(Take(), (std::vector<Received>{{first.m_hWnd, WM_KILLFOCUS, WPARAM(second.m_hWnd)},
                                             {second.m_hWnd, WM_SETFOCUS, WPARAM(first.m_hWnd)}}));
}

// The close box of a dialog is its Cancel: the close request becomes WM_CLOSE by default processing, and the
// dialog's default processing makes that the Cancel command, which ends the modal run.
TEST(MessageOrder, ClosingAModalDialogIsItsCancel)
{
    RecordingDialog dialog(kEmptyDialog);
    HWND shown = nullptr;
    dialog.onInit = [&](HWND hwnd) {
        shown = hwnd;
        // What the close box does.
        PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    };
    Watch({WM_INITDIALOG, WM_SYSCOMMAND, WM_CLOSE, WM_COMMAND, WM_DESTROY});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::vector<Received> expected{{shown, WM_INITDIALOG, 0},
                                         {shown, WM_SYSCOMMAND, SC_CLOSE},
                                         {shown, WM_CLOSE, 0},
                                         {shown, WM_COMMAND, IDCANCEL},
                                         {shown, WM_DESTROY, 0}};
    EXPECT_EQ(Take(), expected);
}

TEST(MessageOrder, HoverComesOnceThePointerRestsAndLeaveWhenItGoes)
{
    Recorder window(WS_POPUP | WS_VISIBLE, kPlace);
    const HWND w = window.m_hWnd;
    MovePointerTo(w, {5, 5});
    PumpQueue();
    Watch({WM_MOUSEHOVER, WM_MOUSELEAVE});
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, w, 400};
    ASSERT_TRUE(_TrackMouseEvent(&track));
    std::vector<Received> received;
    const auto receivedSome = [&] {
        for (const Received& r : Take()) received.push_back(r);
        return !received.empty();
    };

    ASSERT_TRUE(PumpUntil(receivedSome));
    EXPECT_EQ(received, (std::vector<Received>{{w, WM_MOUSEHOVER, 0}}));

    received.clear();
    MovePointerAway(w);
    ASSERT_TRUE(PumpUntil(receivedSome));
    EXPECT_EQ(received, (std::vector<Received>{{w, WM_MOUSELEAVE, 0}}));
}

}  // namespace
