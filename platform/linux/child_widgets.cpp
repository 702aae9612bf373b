#include "platform/linux/child_widgets.h"

#include <algorithm>

#include "platform/emulator/driver.h"
#include "platform/linux/window_table.h"

void AttachChildWidget(HWND child, GtkWidget* widget)
{
    RecordOf(child).childWidget = widget;
    GtkWidget* fixed = gtk_bin_get_child(GTK_BIN(GtkWindowOf(core::TopLevelOf(child))));
    gtk_fixed_put(GTK_FIXED(fixed), widget, 0, 0);
    PlaceChildWidget(child);
}

void PlaceChildWidget(HWND child)
{
    GtkWidget* widget = ChildWidgetOf(child);
    if (!widget) return;
    RECT rect{};
    GetWindowRect(child, &rect);
    POINT origin{rect.left, rect.top};
    const HWND top = core::TopLevelOf(child);
    ScreenToClient(top, &origin);
    gtk_fixed_move(GTK_FIXED(gtk_widget_get_parent(widget)), widget, origin.x, origin.y);
    gtk_widget_set_size_request(widget, std::max<LONG>(rect.right - rect.left, 1),
                                std::max<LONG>(rect.bottom - rect.top, 1));
    // GTK hides the widget with its top-level window; only the windows in between decide here, so that a
    // child shown while its dialog is still hidden appears with the dialog.
    bool visible = true;
    for (HWND w = child; w && w != top; w = GetParent(w)) {
        visible = visible && (GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE);
    }
    gtk_widget_set_visible(widget, visible);
}

void DetachChildWidget(HWND child)
{
    GtkWidget* widget = ChildWidgetOf(child);
    if (!widget) return;
    gtk_widget_destroy(widget);
    ForgetRecord(child);
}

// Only browser views take GTK's keyboard focus; focusing any other window takes it away from them, so that
// keys go to the core's focus window again.
void FocusChildWidget(HWND hwnd)
{
    GtkWindow* top = GtkWindowOf(core::TopLevelOf(hwnd));
    if (!IsWindow(hwnd) || !top) return;
    if (GtkWidget* widget = ChildWidgetOf(hwnd)) {
        gtk_widget_grab_focus(widget);
    } else {
        gtk_window_set_focus(top, nullptr);
    }
}
