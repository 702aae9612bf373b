// The channel between a page's frames and its view: each GVariant after its length, on a stream socket.
#pragma once

#include <glib.h>

// Writes the message whole (sinking it if floating); false when the other end has gone.
bool WriteMessage(int fd, GVariant* message);
// Reads one whole message, taken as of the type; null when the other end has gone.
GVariant* ReadMessage(int fd, const char* type);
