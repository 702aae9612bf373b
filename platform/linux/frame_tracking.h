// The frames a window manager puts around top-level windows, and following them: a window manager may move a
// frame through a whole drag and tell the window only at the end, while an owned window must follow every step.
#pragma once

#include <gdk/gdk.h>

// The window's ancestor among the root window's children: its frame, or the window itself without a manager.
unsigned long FrameOf(GdkWindow* window);
// Calls moved(data) whenever the frame around window moves, until the frame goes or UntrackFrame(data). Asked
// again after each mapping, since a window manager gives a window a new frame each time it manages it.
void TrackFrame(GdkWindow* window, void (*moved)(void* data), void* data);
void UntrackFrame(void* data);
