// The boss key dialog from the client's template over the system's own hot key control, under Wine: the player
// clicks into the field, presses a combination and confirms, through the system's input.
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <thread>

#include "game/hotkey_dlg.h"
#include "res/resource_ids.h"
#include "tests/core/test_desktop.h"

namespace {

void Key(WORD key, bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof(input));
}

// Presses the keys in order and lets them go in the reverse order.
void Chord(std::initializer_list<WORD> keys)
{
    for (WORD key : keys) Key(key, true);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) Key(*it, false);
}

void ClickOn(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

// Waits on the player's side for what the dialog shows; the dialog's own thread runs its modal loop.
template <typename Condition>
bool Await(Condition condition)
{
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        Sleep(10);
    }
    return false;
}

TEST(BossKeyDialog, TheCombinationPressedInTheFieldIsTheOneConfirmed)
{
    CHotkeyDlg dialog;
    std::atomic<bool> played{false};
    std::thread player([&] {
        HWND window = nullptr;
        if (!Await([&] { return (window = FindWindowW(nullptr, L"设置老板键")) && IsWindowVisible(window); })) return;
        HWND field = GetDlgItem(window, IDC_HOTKEY);
        ClickOn(field);
        if (!Await([&] { return GetFocus() == field || GetForegroundWindow() == window; })) return;
        Chord({VK_CONTROL, VK_MENU, 'Z'});
        if (!Await([&] { return SendMessageW(field, HKM_GETHOTKEY, 0, 0) != 0; })) return;
        ClickOn(GetDlgItem(window, IDOK));
        played = true;
    });
    const INT_PTR result = dialog.DoModal();
    player.join();
    ASSERT_TRUE(played);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_wVirtualKey, 'Z');
    EXPECT_EQ(dialog.m_wModifiers, HOTKEYF_CONTROL | HOTKEYF_ALT);
    EXPECT_EQ(dialog.m_dwHotkey, static_cast<DWORD>(MAKEWORD('Z', HOTKEYF_CONTROL | HOTKEYF_ALT)));
}

}  // namespace
