// The one message queue of the user-interface thread, run by the backend's main loop.
#pragma once

#include "platform/emulator/driver.h"
#include "platform/windows.h"

namespace core {

// While one lives, the system dispatches queued messages itself, as in its own modal loops (a message box).
class SystemDispatchScope {
public:
    SystemDispatchScope();
    ~SystemDispatchScope();
    SystemDispatchScope(const SystemDispatchScope&) = delete;
    SystemDispatchScope& operator=(const SystemDispatchScope&) = delete;

private:
    bool saved_;
};

// The message being handled: the last one taken from the queue. GetMessagePos and GetKeyState answer from it.
const MSG& CurrentMessage();
// Drops queued messages and pending paints of a destroyed window.
void ForgetQueuedWindow(HWND hwnd);
// Dispatches everything that is ready now: queued messages and paints, without a message loop of the program's.
// For tests and start-up.
void PumpPending();

}  // namespace core
