// The player's keyboard and mouse under Wine, through the system's input, from a thread of the test's own while
// the client's thread runs its loops; and a wait on that thread for what the client shows.
#pragma once

#include <initializer_list>

#include "platform/windows.h"

// Presses the keys in order and lets them go in the reverse order.
void PressChord(std::initializer_list<WORD> keys);
// A left click at a point of the screen.
void ClickAt(int x, int y);
// A left click in the middle of a window.
void ClickOn(HWND window);
// Checks the condition every 10 ms for up to ten seconds; false if it never held.
template <typename Condition>
bool Await(Condition condition)
{
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        Sleep(10);
    }
    return false;
}
// The shown top-level window with this title, once there is one; null after ten seconds.
HWND AwaitWindow(LPCWSTR title);
