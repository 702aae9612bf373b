// The desktop the core's tests run on, the same calls on both systems: on Linux the emulator's null driver, on
// Windows the system itself.
#pragma once

#include <functional>

#include "platform/windows.h"

// An empty popup dialog, shown as it is created.
constexpr UINT kEmptyDialog = 100;

// Handles everything queued: messages first, then paints.
void PumpQueue();
// Handles messages as they come, with time passing, until the condition holds; false if it never did.
bool PumpUntil(const std::function<bool()>& done);
// The pointer moves to a point of a window's client area, or off every window of the test.
void MovePointerTo(HWND hwnd, POINT clientPoint);
void MovePointerAway(HWND hwnd);
