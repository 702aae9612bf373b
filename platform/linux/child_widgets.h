// Child windows shown by a widget of their own (a browser view): the widget sits on its top-level window at the
// child's place, size and visibility, and goes with the child.
#pragma once

#include <gtk/gtk.h>

#include "platform/types.h"

void AttachChildWidget(HWND child, GtkWidget* widget);
void PlaceChildWidget(HWND child);
void DetachChildWidget(HWND child);
// Moves GTK's keyboard focus with the core's, onto a child's own widget or off every widget.
void FocusChildWidget(HWND hwnd);
