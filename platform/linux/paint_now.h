// A change to a shown window's picture, put on the screen at once: the X server copies the changed area from the
// picture it keeps for the window, without the window's next frame, double buffer and clip regions.
#pragma once

#include <gtk/gtk.h>

// Copies the area (window coordinates) of the picture, a surface made for the window, onto the window. False when
// the window cannot take it now (not shown, or scaled) and must be drawn again in its next frame instead.
bool PaintNow(GtkWidget* window, cairo_surface_t* picture, const cairo_rectangle_int_t& area);
