// Pointer, capture, focus, mouse tracking and key state of the user-interface thread, and its hotkeys.
#pragma once

#include "platform/emulator/driver.h"
#include "platform/windows.h"

namespace core {

// Where the pointer was at the last input the desktop reported, in screen coordinates.
POINT LastPointerPosition();
// The window that receives pointer messages now: the capture, or the one under the pointer.
HWND WindowUnderPointer();
// A destroyed or disabled window loses capture, focus and tracking.
void ForgetInputWindow(HWND hwnd);
// Shift, Ctrl and Alt as the latest key the desktop reported left them: core::kShiftDown and its kin.
BYTE HeldModifiers();
// A destroyed window's system-wide hotkeys are released.
void ForgetHotKeys(HWND hwnd);
// The deepest visible, enabled window under a point given in the top-level window's client coordinates.
HWND HitTest(HWND topLevel, POINT clientPoint);

}  // namespace core
