#include "platform/ours/display_scale.h"

// GTK draws a window at the desktop's scale (GDK_SCALE, the monitor's factor) by itself: the client's pixels are
// GTK's logical pixels.
int DisplayPixels(int pixels) { return pixels; }
