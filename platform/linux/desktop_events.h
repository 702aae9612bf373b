// Events as the desktop sends them: GDK reads them from the X server and hands each to GTK once. Widgets may hand an
// event to GTK again themselves (a web view does so with a key its page left alone).
#pragma once

#include <gdk/gdk.h>

// Routes the display's events through here on their way to GTK, from now on.
void WatchDesktopEvents();
// True while the event GTK is handling came from the desktop, not from a widget handing it on.
bool CameFromDesktop(const GdkEvent* event);
