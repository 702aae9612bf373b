/*
 * Checks how typed keys become a hot key combination in the control, how the dialog around it
 * handles Tab, Enter, Escape and clicks, and how combinations are registered for the whole system.
 * Keys are delivered to the dialog's window rather than to the control, so where they end up
 * depends on the focus. The queue is pumped after each delivery, and the outcome is then read back
 * from the control's text, its combination word or the focus. The tests share no dialog: each
 * makes its own from the empty template.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/ours/text.h"
#include "tests/core/null_desktop.h"
#include "tests/support/hotkey_windows.h"
#include "tests/support/typed_keys.h"

namespace {

// Function key codes are consecutive: VK_F1 is 0x70, so this is 0x74, the low byte of the 0x0174
// expected below.
constexpr WPARAM VK_F5 = VK_F1 + 4;

// Pumps before returning, so a caller can check the result on its next line.
void Type(HWND topLevel, const std::vector<Stroke>& keys)
{
    TypeKeys(topLevel, keys);
    PumpQueue();
}

TEST(HotKeyControl, TypedCombinationReplacesTheOneShown)
{
    // The key is the low byte and the modifiers the high one: 'Z' is 0x5A, Control 2 and Alt 4,
    // which makes 0x065A.
    constexpr WORD kCtrlAltZ = MAKEWORD('Z', HOTKEYF_CONTROL | HOTKEYF_ALT);
    const struct Case {
        const char* name;
        WORD before;
        std::vector<Stroke> typed;
        // The high byte adds Shift 1, Control 2, Alt 4 and extended key 8. Ctrl+Shift+Home is
        // therefore 0x0B24: 8 + 2 + 1 over VK_HOME, 0x24.
        WORD after;
        WString shown;
    } cases[] = {
        {"Ctrl+Alt+Z", 0, {{VK_CONTROL}, {VK_MENU}, {'Z'}}, 0x065A, TEXT("Ctrl + Alt + Z")},
        {"Shift+F5", 0, {{VK_SHIFT}, {VK_F5}}, 0x0174, TEXT("Shift + F5")},
        {"modifiers in Windows' order",
         0,
         {{VK_MENU}, {VK_SHIFT}, {VK_CONTROL}, {'K'}},
         0x074B,
         TEXT("Ctrl + Shift + Alt + K")},
        {"Shift+1 keeps the digit", 0, {{VK_SHIFT}, {'1'}}, 0x0131, TEXT("Shift + 1")},
        {"extended arrow", 0, {{VK_CONTROL}, {VK_SHIFT}, {VK_HOME, true}}, 0x0B24, TEXT("Ctrl + Shift + Home")},
        {"keypad divide", 0, {{VK_DIVIDE, true}}, 0x086F, TEXT("Num /")},
        {"a new one replaces the old", kCtrlAltZ, {{VK_SHIFT}, {VK_F5}}, 0x0174, TEXT("Shift + F5")},
        {"Backspace clears", kCtrlAltZ, {{VK_BACK}}, 0, TEXT("无")},
        {"Ctrl+Backspace clears", kCtrlAltZ, {{VK_CONTROL}, {VK_BACK}}, 0, TEXT("无")},
        {"Delete clears", kCtrlAltZ, {{VK_DELETE, true}}, 0, TEXT("无")},
        {"Ctrl+Delete is a combination", 0, {{VK_CONTROL}, {VK_DELETE, true}}, 0x0A2E, TEXT("Ctrl + Delete")},
        {"modifiers alone change nothing", kCtrlAltZ, {{VK_SHIFT}, {VK_MENU}}, kCtrlAltZ, TEXT("Ctrl + Alt + Z")},
    };
    HotKeyDialog dialog(kEmptyDialog);
    ASSERT_TRUE(dialog.Create(kEmptyDialog));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One dialog serves all the cases, so each sets its own starting combination instead of
        // inheriting the last result.
        dialog.m_hotKey.SetHotKey(LOBYTE(c.before), HIBYTE(c.before));
        Type(dialog.m_hWnd, c.typed);
        EXPECT_EQ(dialog.m_hotKey.GetHotKey(), c.after);
        EXPECT_EQ(TextOf(dialog.m_hotKey.m_hWnd), c.shown);
    }
    // Reads what the last case left, Ctrl+Alt+Z, through the overload with two results. A case
    // added at the end of the table would change what is expected here.
    WORD vk = 0, modifiers = 0;
    dialog.m_hotKey.GetHotKey(vk, modifiers);
    EXPECT_EQ(std::make_pair(vk, modifiers), std::make_pair(WORD('Z'), WORD(HOTKEYF_CONTROL | HOTKEYF_ALT)));
    dialog.DestroyWindow();
}

TEST(HotKeyControl, HeldModifiersShowUntilReleasedOrAKeyCompletesThem)
{
    HotKeyDialog dialog(kEmptyDialog);
    ASSERT_TRUE(dialog.Create(kEmptyDialog));
    HWND control = dialog.m_hotKey.m_hWnd;
    EXPECT_EQ(TextOf(control), TEXT("无"));
    dialog.m_hotKey.SetHotKey(VK_F5, HOTKEYF_SHIFT);
    // held is the modifier state just before the message: a modifier's own press does not count
    // itself yet, while its release still does.
    auto key = [&](UINT message, WPARAM vk, BYTE held) {
        core::DeliverKey(dialog.m_hWnd, {message, vk, held});
        PumpQueue();
    };

    key(WM_KEYDOWN, VK_CONTROL, 0);
    key(WM_KEYDOWN, VK_MENU, core::kControlDown);
    EXPECT_EQ(TextOf(control), TEXT("Ctrl + Alt + "));
    key(WM_KEYUP, VK_CONTROL, core::kControlDown | core::kAltDown);
    EXPECT_EQ(TextOf(control), TEXT("Alt + "));
    key(WM_KEYUP, VK_MENU, core::kAltDown);
    // With no modifier left down, the text falls back to the stored combination, which the
    // unfinished one never replaced.
    EXPECT_EQ(TextOf(control), TEXT("Shift + F5")) << "released without a key";
    EXPECT_EQ(dialog.m_hotKey.GetHotKey(), 0x0174u);

    // Once a key completes the combination, letting go of the modifiers keeps it.
    key(WM_KEYDOWN, VK_CONTROL, 0);
    key(WM_KEYDOWN, 'Q', core::kControlDown);
    key(WM_KEYUP, 'Q', core::kControlDown);
    key(WM_KEYUP, VK_CONTROL, core::kControlDown);
    EXPECT_EQ(TextOf(control), TEXT("Ctrl + Q"));

    // Modifiers still down when the focus moves on are no longer shown.
    key(WM_KEYDOWN, VK_SHIFT, 0);
    EXPECT_EQ(TextOf(control), TEXT("Shift + "));
    SetFocus(dialog.Item(IDC_APPLY));
    EXPECT_EQ(TextOf(control), TEXT("Ctrl + Q"));
    dialog.DestroyWindow();
}

TEST(HotKeyDialog, TabAndShiftTabMoveAlongTheEnabledTabStopsAndAClickFocusesTheControl)
{
    HotKeyDialog dialog(kEmptyDialog);
    ASSERT_TRUE(dialog.Create(kEmptyDialog));
    const HWND control = dialog.m_hotKey.m_hWnd, apply = dialog.Item(IDC_APPLY);
    ASSERT_EQ(GetFocus(), control);
    // The label takes no tab stop and the disabled button is passed over; the ends wrap around.
    const struct Case {
        std::vector<Stroke> typed;
        HWND focus;
    } cases[] = {
        {{{VK_TAB}}, apply},
        {{{VK_TAB}}, control},
        {{{VK_SHIFT}, {VK_TAB}}, apply},
        {{{VK_SHIFT}, {VK_TAB}}, control},
    };
    for (const Case& c : cases) {
        // The focus carries over from one case to the next, so the order of the table matters.
        Type(dialog.m_hWnd, c.typed);
        EXPECT_EQ(GetFocus(), c.focus);
    }
    EXPECT_EQ(dialog.m_hotKey.GetHotKey(), 0u) << "Tab is no combination";

    // Takes the focus off the control first, or the click would have nothing to change.
    SetFocus(apply);
    RECT rect{};
    GetWindowRect(control, &rect);
    // A point just inside the control's corner, in screen coordinates. The pointer is delivered to
    // the dialog, so it is converted to the dialog's client area.
    POINT inside{rect.left + 5, rect.top + 5};
    ScreenToClient(dialog.m_hWnd, &inside);
    core::DeliverPointer(dialog.m_hWnd, core::PointerAction::Press, 1, inside, MK_LBUTTON);
    core::DeliverPointer(dialog.m_hWnd, core::PointerAction::Release, 1, inside, 0);
    PumpQueue();
    EXPECT_EQ(GetFocus(), control);
    dialog.DestroyWindow();
}

TEST(HotKeyDialog, EnterAndEscapeInTheControlEndTheModalDialog)
{
    for (const auto& [key, result] : {std::pair{VK_RETURN, IDOK}, std::pair{VK_ESCAPE, IDCANCEL}}) {
        HotKeyDialog dialog(kEmptyDialog);
        // DoModal returns only once the dialog has ended, so the key has to be typed from inside
        // the run.
        dialog.onInit = [key](HotKeyDialog& d) { Type(d.m_hWnd, {{key}}); };
        EXPECT_EQ(dialog.DoModal(), result);
    }
}

TEST(SystemHotKey, AnIdOrACombinationIsTakenOnce)
{
    HotKeyWindow first, second;
    ASSERT_TRUE(RegisterHotKey(first.m_hWnd, 1, MOD_CONTROL | MOD_ALT, 'M'));
    EXPECT_FALSE(RegisterHotKey(first.m_hWnd, 1, MOD_CONTROL | MOD_ALT, 'N')) << "the window has id 1";
    EXPECT_FALSE(RegisterHotKey(second.m_hWnd, 1, MOD_CONTROL | MOD_ALT, 'M')) << "this program has the combination";
    // Succeeds also because the refused attempt above left Ctrl+Alt+N free.
    EXPECT_TRUE(RegisterHotKey(second.m_hWnd, 1, MOD_CONTROL | MOD_ALT, 'N')) << "ids belong to their window";
    // Id 2 and Ctrl+M are both unused, which leaves the null window as the reason for the refusal.
    EXPECT_FALSE(RegisterHotKey(nullptr, 2, MOD_CONTROL, 'M'));
}

}  // namespace
