// The frame a window manager gives the client's dialogs and message boxes.
#pragma once

#include <gtk/gtk.h>

// The window can be moved and closed, never minimised, maximised or resized, and its frame has a border, a title
// and a window menu but no buttons for what it cannot do. Holds whenever the window is realized, again after a
// change of visual too.
void GiveDialogFrame(GtkWidget* window);
