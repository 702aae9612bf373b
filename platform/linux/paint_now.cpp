/*
 * Wraps the window's own X drawable in a temporary Cairo surface and copies the area of the
 * picture into it.
 */
#include "platform/linux/paint_now.h"

#include <cairo-xlib.h>
#include <gdk/gdkx.h>

#include "platform/linux/owned.h"

bool PaintNow(GtkWidget* window, cairo_surface_t* picture, const cairo_rectangle_int_t& area)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    if (!gdkWindow || !gdk_window_is_viewable(gdkWindow) || gdk_window_get_scale_factor(gdkWindow) != 1) return false;
    const CairoSurfacePtr target(cairo_xlib_surface_create(
        GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow), GDK_VISUAL_XVISUAL(gdk_window_get_visual(gdkWindow)),
        gdk_window_get_width(gdkWindow), gdk_window_get_height(gdkWindow)));
    const CairoContextPtr cr(cairo_create(target.get()));
    cairo_rectangle(cr.get(), area.x, area.y, area.width, area.height);
    cairo_clip(cr.get());
    cairo_set_source_surface(cr.get(), picture, 0, 0);
    // SOURCE replaces the pixels, alpha included; the default OVER would blend a translucent
    // picture with what the window showed before.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    cairo_surface_flush(target.get());
    // Sends the drawing requests still buffered in Xlib to the server.
    gdk_display_flush(gdk_window_get_display(gdkWindow));
    return true;
}
