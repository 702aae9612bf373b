// What windows receive, in order, for each thing done to them: a recorder notes the messages a test watches, and
// each case compares the whole sequence at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/afx/dialog.h"
#include "tests/core/null_desktop.h"

namespace {

struct Received {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    bool operator==(const Received&) const = default;
};

std::vector<Received> g_received;

constexpr UINT kWatched[] = {WM_DESTROY, WM_MOVE,       WM_SIZE,       WM_SETFOCUS,   WM_KILLFOCUS, WM_COMMAND,
                             WM_CLOSE,   WM_SYSCOMMAND, WM_INITDIALOG, WM_MOUSEHOVER, WM_MOUSELEAVE};

void Note(HWND hwnd, UINT message, WPARAM wParam)
{
    if (std::find(std::begin(kWatched), std::end(kWatched), message) != std::end(kWatched)) {
        g_received.push_back({hwnd, message, wParam});
    }
}

// The sequence so far, and a fresh start for the next.
std::vector<Received> Take() { return std::exchange(g_received, {}); }

class Recorder : public CWnd {
public:
    Recorder(DWORD style, const RECT& rect, CWnd* parent = nullptr)
    {
        CreateEx(0, TEXT(""), TEXT(""), style, rect, parent, 0);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        Note(m_hWnd, message, wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class RecordingDialog : public CDialog {
public:
    RecordingDialog() : CDialog(kEmptyDialog) {}
    std::function<void(HWND)> onInit;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        Note(m_hWnd, message, wParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    BOOL OnInitDialog() override
    {
        if (onInit) onInit(m_hWnd);
        return CDialog::OnInitDialog();
    }
};

constexpr RECT kPlace{100, 100, 500, 400};
constexpr RECT kWork = NullDriver::kWorkArea;

TEST(MessageOrder, ShowStatesReportOneSizeEach)
{
    Recorder window(WS_POPUP | WS_VISIBLE, kPlace);
    Take();
    const HWND w = window.m_hWnd;
    const struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<Received> expected;
    } cases[] = {
        {"maximise", [&] { window.ShowWindow(SW_SHOWMAXIMIZED); }, {{w, WM_MOVE, 0}, {w, WM_SIZE, SIZE_MAXIMIZED}}},
        {"maximise again", [&] { window.ShowWindow(SW_SHOWMAXIMIZED); }, {{w, WM_SIZE, SIZE_MAXIMIZED}}},
        {"restore", [&] { window.ShowWindow(SW_SHOWNORMAL); }, {{w, WM_MOVE, 0}, {w, WM_SIZE, SIZE_RESTORED}}},
        {"minimise", [&] { window.ShowWindow(SW_MINIMIZE); }, {{w, WM_SIZE, SIZE_MINIMIZED}}},
        {"the desktop restores it",
         [&] { core::DeliverShowState(w, ShowState::Normal); },
         {{w, WM_SIZE, SIZE_RESTORED}}},
        {"the desktop maximises it",
         [&] { core::DeliverShowState(w, ShowState::Maximized); },
         {{w, WM_SIZE, SIZE_MAXIMIZED}}},
        {"the desktop reports the state it has", [&] { core::DeliverShowState(w, ShowState::Maximized); }, {}},
        {"the desktop moves it",
         [&] {
             core::DeliverConfigure(w, {10, 20, 410, 320});
         },
         {{w, WM_MOVE, 0}}},
        {"hidden, the desktop's word is not taken",
         [&] {
             window.ShowWindow(SW_HIDE);
             core::DeliverConfigure(w, kWork);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        PumpQueue();
        EXPECT_EQ(Take(), c.expected);
    }
    RECT rect{};
    GetWindowRect(w, &rect);
    EXPECT_EQ(rect.right - rect.left, 400);
}

TEST(MessageOrder, AWindowHearsOfItsDestructionBeforeItsChildren)
{
    Recorder parent(WS_POPUP | WS_VISIBLE, kPlace);
    Recorder child(WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, &parent);
    const HWND p = parent.m_hWnd, c = child.m_hWnd;
    Take();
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
    Take();
    second.SetFocus();
    EXPECT_EQ(Take(), (std::vector<Received>{{first.m_hWnd, WM_KILLFOCUS, WPARAM(second.m_hWnd)},
                                             {second.m_hWnd, WM_SETFOCUS, WPARAM(first.m_hWnd)}}));
}

// The close box of a dialog is its Cancel: the close request becomes WM_CLOSE by default processing, and the
// dialog's default processing makes that the Cancel command, which ends the modal run.
TEST(MessageOrder, ClosingAModalDialogIsItsCancel)
{
    RecordingDialog dialog;
    HWND shown = nullptr;
    dialog.onInit = [&](HWND hwnd) {
        shown = hwnd;
        core::DeliverCloseRequest(hwnd);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::vector<Received> expected{{shown, WM_INITDIALOG, 0},
                                         {shown, WM_SYSCOMMAND, SC_CLOSE},
                                         {shown, WM_CLOSE, 0},
                                         {shown, WM_COMMAND, IDCANCEL},
                                         {shown, WM_DESTROY, 0}};
    EXPECT_EQ(Take(), expected);
}

TEST(MessageOrder, HoverComesOnceThePointerHasRestedForTheHoverTime)
{
    Recorder window(WS_POPUP | WS_VISIBLE, kPlace);
    const HWND w = window.m_hWnd;
    core::DeliverPointer(w, core::PointerAction::Move, 0, {5, 5}, 0);
    PumpQueue();
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, w, 400};
    ASSERT_TRUE(_TrackMouseEvent(&track));
    Take();

    TheNullDriver().AdvanceTime(300);
    core::DeliverPointer(w, core::PointerAction::Move, 0, {6, 5}, 0);
    TheNullDriver().AdvanceTime(300);
    PumpQueue();
    EXPECT_EQ(Take(), std::vector<Received>{}) << "a move starts the wait again";
    TheNullDriver().AdvanceTime(100);
    PumpQueue();
    EXPECT_EQ(Take(), (std::vector<Received>{{w, WM_MOUSEHOVER, 0}}));

    core::DeliverPointerLeft(w);
    PumpQueue();
    EXPECT_EQ(Take(), (std::vector<Received>{{w, WM_MOUSELEAVE, 0}}));
}

}  // namespace
