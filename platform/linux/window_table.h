// What the backend keeps for each of the core's windows it shows: the GTK window of a top-level window, the
// widget of a child shown by one of its own (a browser view), and a layered window's whole picture as the X server
// keeps it. A record goes with the window's GTK window or widget.
#pragma once

#include <gtk/gtk.h>

#include <memory>

#include "platform/emulator/driver.h"
#include "platform/types.h"

struct BackendWindow {
    GtkWindow* window = nullptr;
    GtkWidget* childWidget = nullptr;
    std::unique_ptr<Surface> layeredPicture;
};

// The record of a window, made on first use.
BackendWindow& RecordOf(HWND hwnd);
// The record of a window, or null when the backend keeps none for it.
BackendWindow* FindRecord(HWND hwnd);
void ForgetRecord(HWND hwnd);

// A top-level window's GTK window, or null.
GtkWindow* GtkWindowOf(HWND hwnd);
// A child window's own widget, or null for a child drawn on its parent.
GtkWidget* ChildWidgetOf(HWND hwnd);
