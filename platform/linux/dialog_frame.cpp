#include "platform/linux/dialog_frame.h"

namespace {

// Window managers read these as the window's Motif hints, before they first frame it.
void SetDialogHints(GtkWidget* window, gpointer)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    gdk_window_set_functions(gdkWindow, GdkWMFunction(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
    gdk_window_set_decorations(gdkWindow, GdkWMDecoration(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU));
}

}  // namespace

void GiveDialogFrame(GtkWidget* window)
{
    g_signal_connect(window, "realize", G_CALLBACK(SetDialogHints), nullptr);
    if (gtk_widget_get_realized(window)) SetDialogHints(window, nullptr);
}
