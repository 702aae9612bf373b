// Which kind of graphical session the client runs in.
#pragma once

// True in a Wayland session, where the client's X display is XWayland's: X sees the keyboard only while one of
// the client's own windows has the focus.
bool IsWaylandSession();
