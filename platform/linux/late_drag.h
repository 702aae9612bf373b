// A drag whose press is handled only after its button has come up, as on a loaded machine: the desktop can no longer
// take the move, so the window follows the motion still queued for it and ends where the button came up, as a
// window that moves itself on Windows would.
#pragma once

#include <gtk/gtk.h>

// Starts following the queued motion of window from the press at pressRoot, a point on the screen.
void BeginLateDrag(GtkWidget* window, int pressRootX, int pressRootY);

// Moves the window that a late drag follows with a motion or release event of its own; true when the event was the
// drag's, which ends with the first release.
bool FollowLateDrag(GtkWidget* window, const GdkEvent* event);
