#include "platform/linux/child_widgets.h"

#include <algorithm>

#include "platform/emulator/window_object.h"

namespace {

GtkWindow* TopLevelWindowOf(HWND child)
{
    WindowObject* top = core::Lookup(core::TopLevelOf(child));
    return top ? static_cast<GtkWindow*>(top->driverWindow) : nullptr;
}

}  // namespace

void AttachChildWidget(HWND child, GtkWidget* widget)
{
    core::Lookup(child)->childWidget = widget;
    GtkWidget* fixed = gtk_bin_get_child(GTK_BIN(TopLevelWindowOf(child)));
    gtk_fixed_put(GTK_FIXED(fixed), widget, 0, 0);
    PlaceChildWidget(child);
}

void PlaceChildWidget(HWND child)
{
    GtkWidget* widget = GTK_WIDGET(core::Lookup(child)->childWidget);
    RECT rect{};
    GetWindowRect(child, &rect);
    POINT origin{rect.left, rect.top};
    ScreenToClient(core::TopLevelOf(child), &origin);
    gtk_fixed_move(GTK_FIXED(gtk_widget_get_parent(widget)), widget, origin.x, origin.y);
    gtk_widget_set_size_request(widget, std::max<LONG>(rect.right - rect.left, 1),
                                std::max<LONG>(rect.bottom - rect.top, 1));
    // GTK hides the widget with its top-level window; only the windows in between decide here, so that a
    // child shown while its dialog is still hidden appears with the dialog.
    bool visible = true;
    for (WindowObject* w = core::Lookup(child); w && !w->IsTopLevel(); w = core::Lookup(w->parent)) {
        visible = visible && w->IsVisible();
    }
    gtk_widget_set_visible(widget, visible);
}

void DetachChildWidget(HWND child)
{
    WindowObject* w = core::Lookup(child);
    gtk_widget_destroy(GTK_WIDGET(w->childWidget));
    w->childWidget = nullptr;
}

// Only browser views take GTK's keyboard focus; focusing any other window takes it away from them, so that
// keys go to the core's focus window again.
void FocusChildWidget(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    GtkWindow* top = TopLevelWindowOf(hwnd);
    if (!w || !top) return;
    if (w->childWidget) {
        gtk_widget_grab_focus(GTK_WIDGET(w->childWidget));
    } else {
        gtk_window_set_focus(top, nullptr);
    }
}
