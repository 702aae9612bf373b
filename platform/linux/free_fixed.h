// The container of a top-level window's child widgets: children at fixed places, as on a GtkFixed, but asking
// nothing of the window's size. The client sizes its windows; a browser view must never hold one open.
#pragma once

#include <gtk/gtk.h>

GtkWidget* FreeFixedNew();
