/*
 * Checks which picture a layered button shows and how often it asks its listener to compose. Two
 * tests set the state flags by hand and call UpdateImage without creating a window. The others
 * share a fixture that puts a real button in an owner window, delivers input through test_desktop
 * and reads the width of the current picture, the listener's count and the commands the owner
 * received. Requests add up from the start of a test, so an expected count includes earlier steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "launcher/layered_button.h"
#include "platform/linux/test_desktop.h"
#include "tests/support/desktop_fixture.h"

namespace {

// Pictures of distinct sizes, so the size of the chosen picture tells which state it belongs to.
constexpr LayeredButtonImages kImages{/*normal*/ 133, /*disabled*/ 150, /*hover*/ 165, /*pressed*/ 148,
                                      /*checked*/ 145};
enum class Shown { Normal, Disabled, Hover, Pressed, Checked };

// Needs a button whose m_pCurImage is set. A width that matches none of the four cases counts as
// Normal.
Shown ShownPicture(const CLayeredButton& button)
{
    switch (button.m_pCurImage->GetWidth()) {
    case 40: return Shown::Disabled;
    case 22: return Shown::Hover;
    case 39: return Shown::Pressed;
    case 25: return Shown::Checked;
    default: return Shown::Normal;
    }
}

class CountingListener : public IRenderListener {
public:
    bool OnRenderRequest(CLayeredButton*) override
    {
        ++requests;
        return true;
    }
    int requests = 0;
};

// A plain top-level window that records the commands its buttons send.
class CommandWindow : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> commands;
};

// The rows fix the precedence: hover, then disabled, then checked. Pressed counts only together
// with hover, so {false, true, false, false} gives Normal, while {true, false, true, false} gives
// Hover although the button is disabled.
TEST(LayeredButtonChoice, StateFlagsPickThePicture)
{
    struct Case {
        bool hover, pressed, disabled, checked;
        Shown expected;
    } cases[] = {
        {false, false, false, false, Shown::Normal},  {true, false, false, false, Shown::Hover},
        {true, true, false, false, Shown::Pressed},   {false, true, false, false, Shown::Normal},
        {false, false, true, false, Shown::Disabled}, {true, false, true, false, Shown::Hover},
        {false, false, false, true, Shown::Checked},  {false, false, true, true, Shown::Disabled},
        {true, true, true, true, Shown::Pressed},
    };
    CLayeredButton button;
    ASSERT_TRUE(button.SetImages(kImages));
    for (const Case& c : cases) {
        button.m_bHover = c.hover;
        button.m_bPressed = c.pressed;
        button.m_bDisabled = c.disabled;
        button.m_bChecked = c.checked;
        button.UpdateImage();
        EXPECT_EQ(ShownPicture(button), c.expected) << c.hover << c.pressed << c.disabled << c.checked;
    }
}

TEST(LayeredButtonChoice, EmptySlotsFallBackToTheNormalPicture)
{
    CLayeredButton button;
    ASSERT_TRUE(button.SetImages({133, 0, 0, 0, 0}));
    for (bool* flag : {&button.m_bHover, &button.m_bDisabled, &button.m_bChecked}) {
        *flag = true;
        button.UpdateImage();
        EXPECT_EQ(ShownPicture(button), Shown::Normal);
        *flag = false;
    }
    // Without a normal picture SetImages fails, and the picture chosen after the earlier call is
    // gone too.
    EXPECT_FALSE(button.SetImages({0, 150, 165, 148, 145}));
    EXPECT_EQ(button.m_pCurImage, nullptr);
}

class LayeredButtonInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, TEXT(""), TEXT(""), WS_POPUP | WS_VISIBLE, {100, 100, 400, 300}, nullptr, 0));
        Make(button, WS_CHILD | WS_VISIBLE, 1);
        PumpIdle();
    }

    void Make(CLayeredButton& b, DWORD style, UINT id)
    {
        // The rectangle spans 50 to 60 on both axes, yet the tests treat (64, 63) as inside the
        // button, so its final size does not come from here.
        ASSERT_TRUE(b.Create(nullptr, style, {50, 50, 60, 60}, &owner, id));
        ASSERT_TRUE(b.SetImages(kImages));
        // Attached last, so requests made while the button is set up are not counted.
        b.m_pListener = &listener;
    }

    // Coordinates are relative to owner, like the button's own position. Button 1 is the left one,
    // 3 the right one.
    void Pointer(test_desktop::PointerAction action, int x, int y, int button = 1)
    {
        test_desktop::DeliverPointer(owner.m_hWnd, action, button, {x, y}, 0);
        PumpIdle();
    }

    // Moves into the button and waits for the hover picture.
    void Enter()
    {
        // Starts outside the button, so that the next move crosses into it wherever the pointer
        // was before.
        Pointer(test_desktop::PointerAction::Move, 10, 10);
        Pointer(test_desktop::PointerAction::Move, 60, 60);
        ASSERT_TRUE(PumpUntil([&] { return button.m_bHover; }));
    }

    CommandWindow owner;
    CLayeredButton button;
    CountingListener listener;
};

TEST_F(LayeredButtonInput, OneCompositionPerPictureChangeThroughAClick)
{
    Enter();
    EXPECT_EQ(ShownPicture(button), Shown::Hover);
    EXPECT_EQ(listener.requests, 1);
    Pointer(test_desktop::PointerAction::Move, 62, 61);
    Pointer(test_desktop::PointerAction::Move, 64, 63);
    // The condition never holds, so this pumps for the whole 20 ms and gives a late request time
    // to show up.
    PumpUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(listener.requests, 1) << "moves within the button compose nothing";
    Pointer(test_desktop::PointerAction::Press, 64, 63);
    EXPECT_EQ(ShownPicture(button), Shown::Pressed);
    Pointer(test_desktop::PointerAction::Release, 64, 63);
    EXPECT_EQ(ShownPicture(button), Shown::Hover);
    EXPECT_EQ(owner.commands, std::vector<int>{1});
    Pointer(test_desktop::PointerAction::Move, 150, 150);
    ASSERT_TRUE(PumpUntil([&] { return !button.m_bHover; }));
    EXPECT_EQ(ShownPicture(button), Shown::Normal);
    // One request each for entering, pressing, releasing and leaving.
    EXPECT_EQ(listener.requests, 4);
}

TEST_F(LayeredButtonInput, ReleaseOutsideShowsNormalAndSendsNoCommand)
{
    Enter();
    Pointer(test_desktop::PointerAction::Press, 60, 60);
    Pointer(test_desktop::PointerAction::Move, 200, 200);
    EXPECT_EQ(ShownPicture(button), Shown::Pressed) << "the captured button keeps its state until the release";
    Pointer(test_desktop::PointerAction::Release, 200, 200);
    EXPECT_EQ(ShownPicture(button), Shown::Normal);
    EXPECT_TRUE(owner.commands.empty());
    // Entering, pressing and releasing make three; the move to (200, 200) while captured adds
    // none.
    EXPECT_EQ(listener.requests, 3);
}

TEST_F(LayeredButtonInput, CheckBoxClicksToggleTheCheckedPicture)
{
    CLayeredButton check;
    Make(check, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 2);
    // Moves the box clear of the fixture's button at (50, 50); SWP_NOSIZE makes the two zeros
    // irrelevant.
    check.SetWindowPos(nullptr, 200, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    for (bool expected : {true, false}) {
        Pointer(test_desktop::PointerAction::Move, 205, 55);
        ASSERT_TRUE(PumpUntil([&] { return check.m_bHover; }));
        Pointer(test_desktop::PointerAction::Press, 205, 55);
        Pointer(test_desktop::PointerAction::Release, 205, 55);
        // The pointer has to leave first, since hover wins over checked and would hide the picture
        // under test.
        Pointer(test_desktop::PointerAction::Move, 150, 150);
        ASSERT_TRUE(PumpUntil([&] { return !check.m_bHover; }));
        EXPECT_EQ(check.m_bChecked, expected);
        EXPECT_EQ(ShownPicture(check), expected ? Shown::Checked : Shown::Normal);
    }
}

TEST_F(LayeredButtonInput, PushButtonClickClearsChecked)
{
    button.m_bChecked = true;
    Enter();
    Pointer(test_desktop::PointerAction::Press, 60, 60);
    Pointer(test_desktop::PointerAction::Release, 60, 60);
    EXPECT_FALSE(button.m_bChecked);
}

TEST_F(LayeredButtonInput, DisablingAndEnablingComposeOnceEach)
{
    // Nothing is pumped between the calls and the checks, so the picture and its request must be
    // there when EnableWindow returns.
    EnableWindow(button.m_hWnd, FALSE);
    EXPECT_EQ(ShownPicture(button), Shown::Disabled);
    EXPECT_EQ(listener.requests, 1);
    EnableWindow(button.m_hWnd, TRUE);
    EXPECT_EQ(ShownPicture(button), Shown::Normal);
    EXPECT_EQ(listener.requests, 2);
}

TEST_F(LayeredButtonInput, SpaceBarAndRightButtonDoNothing)
{
    SetFocus(button.m_hWnd);
    // The keys go in before Enter, so the single request expected below, the one for hovering,
    // also shows that they composed nothing.
    test_desktop::DeliverKey(owner.m_hWnd, WM_KEYDOWN, VK_SPACE);
    test_desktop::DeliverKey(owner.m_hWnd, WM_KEYUP, VK_SPACE);
    Enter();
    Pointer(test_desktop::PointerAction::Press, 60, 60, 3);
    Pointer(test_desktop::PointerAction::Release, 60, 60, 3);
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_EQ(ShownPicture(button), Shown::Hover);
    EXPECT_EQ(listener.requests, 1);
}

TEST_F(LayeredButtonInput, NoListenerStillChangesThePicture)
{
    button.m_pListener = nullptr;
    Enter();
    EXPECT_EQ(ShownPicture(button), Shown::Hover);
    EXPECT_EQ(listener.requests, 0);
}

}  // namespace
