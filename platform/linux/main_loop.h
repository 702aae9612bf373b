// The GLib main loop as the core's loop: the core's queued work is one of its sources, and its timers are GLib's.
#pragma once

// Makes the core's queued work a source of the default main context.
void AttachCoreQueue();
// One round of the main context; true when it handled something.
bool RunMainLoopOnce(bool mayWait);
void WakeMainLoop();
unsigned StartMainLoopTimer(unsigned milliseconds, void (*elapsed)());
void StopMainLoopTimer(unsigned timer);
