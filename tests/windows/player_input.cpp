/*
 * Queues synthetic key and mouse events with SendInput, which does not wait for the receiving
 * window to handle them, so their effect has to be awaited separately.
 */
#include "tests/windows/player_input.h"

#include <iterator>

namespace {

void Key(WORD key, bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof(input));
}

}  // namespace

void PressChord(std::initializer_list<WORD> keys)
{
    for (WORD key : keys) Key(key, true);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) Key(*it, false);
}

void ClickOn(HWND window)
{
    // If GetWindowRect fails, as for a null window, this stays zero and the click lands at 0, 0.
    RECT rect{};
    GetWindowRect(window, &rect);
    ClickAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void ClickAt(int x, int y)
{
    // The button events below carry no position, so the cursor must be there first.
    SetCursorPos(x, y);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

HWND AwaitWindow(LPCWSTR title)
{
    HWND window = nullptr;
    Await([&] { return (window = FindWindowW(nullptr, title)) && IsWindowVisible(window); });
    // After a timeout the last lookup may have left a hidden window, which counts as none.
    return window && IsWindowVisible(window) ? window : nullptr;
}
