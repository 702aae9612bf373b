#include "platform/linux/loading_picture.h"

namespace {

constexpr const char* kDrawHandler = "orvel-loading-picture";

// A dark warm panel, as deep as the frames around the views, with three muted gold dots in its middle; in two
// flat colours, so that the page's first picture is easy to tell from it.
void DrawLoadingPicture(cairo_t* cr, int width, int height)
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 22 / 255.0, 16 / 255.0, 13 / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 150 / 255.0, 116 / 255.0, 64 / 255.0);
    for (int dot = -1; dot <= 1; ++dot) {
        cairo_arc(cr, width / 2.0 + dot * 22, height / 2.0, 5, 0, 2 * G_PI);
        cairo_fill(cr);
    }
}

// Drawn in place of the view's own picture, which until then is the empty document's, or nothing at all.
gboolean OnDraw(GtkWidget* view, cairo_t* cr, gpointer)
{
    DrawLoadingPicture(cr, gtk_widget_get_allocated_width(view), gtk_widget_get_allocated_height(view));
    return TRUE;
}

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer)
{
    if (event != WEBKIT_LOAD_COMMITTED) return;
    const auto handler = GPOINTER_TO_SIZE(g_object_steal_data(G_OBJECT(view), kDrawHandler));
    if (handler) g_signal_handler_disconnect(view, handler);
    g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(OnLoadChanged), nullptr);
    gtk_widget_queue_draw(GTK_WIDGET(view));
}

}  // namespace

void ShowLoadingPictureUntilFirstPage(WebKitWebView* view)
{
    const gulong handler = g_signal_connect(view, "draw", G_CALLBACK(OnDraw), nullptr);
    g_object_set_data(G_OBJECT(view), kDrawHandler, GSIZE_TO_POINTER(handler));
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
}
