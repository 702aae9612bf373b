// The one message queue of the user-interface thread, run by the backend's main loop.
#pragma once

#include "platform/emulator/driver.h"
#include "platform/windows.h"

namespace core {

// The message being handled: GetMessagePos and GetKeyState answer from it.
const MSG& CurrentMessage();
// Drops queued messages and pending paints of a destroyed window.
void ForgetQueuedWindow(HWND hwnd);
// Processes everything that is ready now: queued messages and paints. For tests and start-up.
void PumpPending();

}  // namespace core
