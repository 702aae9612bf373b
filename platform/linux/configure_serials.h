// X numbers the requests a client sends, and each event carries the number of the last request the server had
// handled when it made the event: a configure event made before a request is an answer to something older.
#pragma once

#include <gdk/gdk.h>

// Notes the number each window's configure events carry, from now on.
void WatchConfigureSerials();
// The number of the last request sent so far. A request that does nothing follows it, so that an event the server
// makes once it has handled them carries a later number, even where nothing else is sent meanwhile.
unsigned long EndRequests();
// The number the configure event GDK hands out now for window carried; 0 when it is not known.
unsigned long TakeConfigureSerial(GdkWindow* window, const GdkEventConfigure& event);
