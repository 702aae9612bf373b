// The one message queue of the user-interface thread, run by the backend's main loop.
#pragma once

#include <functional>

#include "platform/windows.h"

namespace core {

// Runs the main loop until done() holds or a quit message has been taken from the queue.
void RunLoopUntil(const std::function<bool()>& done);
bool QuitReceived();
int QuitCode();
// Offers a message to PreTranslateMessage of its window and each ancestor, innermost first; true when one of them
// took it. Input a widget receives directly (a browser view) passes through here before the widget sees it. The
// message becomes the one being handled.
bool PreTranslate(MSG& msg);
// The message being handled: GetMessagePos and GetKeyState answer from it.
const MSG& CurrentMessage();
// Drops queued messages and pending paints of a destroyed window.
void ForgetQueuedWindow(HWND hwnd);
// Processes everything that is ready now: queued messages and paints. For tests and start-up.
void PumpPending();

}  // namespace core
