#include "platform/linux/loading_picture.h"

const GdkRGBA kLoadingPanel{22 / 255.0, 16 / 255.0, 13 / 255.0, 1};

namespace {

// Resolves once the page has been through two rendering updates after its load: its first frame is on its way to
// the view by then.
constexpr char kTwoFrames[] =
    "await new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))); return true;";
// A world of the client's own, so that the page's script never sees the question.
constexpr char kWorld[] = "orvel-painting";

// What a page with no background of its own is painted on, as in any browser.
constexpr GdkRGBA kPageDefault{1, 1, 1, 1};

// The panel with three muted gold dots in its middle; in two flat colours, so that the page's first picture is easy
// to tell from it.
void DrawLoadingPicture(cairo_t* cr, int width, int height)
{
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    gdk_cairo_set_source_rgba(cr, &kLoadingPanel);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 150 / 255.0, 116 / 255.0, 64 / 255.0);
    for (int dot = -1; dot <= 1; ++dot) {
        cairo_arc(cr, width / 2.0 + dot * 22, height / 2.0, 5, 0, 2 * G_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Drawn before the view's own picture, which covers it once there is one.
gboolean OnDraw(GtkWidget* view, cairo_t* cr, gpointer)
{
    DrawLoadingPicture(cr, gtk_widget_get_allocated_width(view), gtk_widget_get_allocated_height(view));
    return FALSE;
}

void StopShowing(WebKitWebView* view)
{
    g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(OnDraw), nullptr);
    webkit_web_view_set_background_color(view, &kPageDefault);
}

void OnPagePainted(GObject* view, GAsyncResult* result, gpointer)
{
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
    if (value) g_object_unref(value);
    // A view destroyed meanwhile is only held by this question: nothing shows it any more.
    if (!gtk_widget_in_destruction(GTK_WIDGET(view))) StopShowing(WEBKIT_WEB_VIEW(view));
    g_object_unref(view);
}

// A page that has finished loading paints within its next frames; the picture goes once they have been made, or
// once the question has failed, as it does when the web process dies meanwhile.
void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer)
{
    if (event != WEBKIT_LOAD_FINISHED) return;
    g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(OnLoadChanged), nullptr);
    webkit_web_view_call_async_javascript_function(view, kTwoFrames, -1, nullptr, kWorld, nullptr, nullptr,
                                                   OnPagePainted, g_object_ref(view));
}

}  // namespace

void ShowLoadingPictureUntilFirstPage(WebKitWebView* view)
{
    // Until then, the empty document and the page's first frames, before its own background, are painted on the
    // panel too, not on white.
    webkit_web_view_set_background_color(view, &kLoadingPanel);
    g_signal_connect(view, "draw", G_CALLBACK(OnDraw), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
}
