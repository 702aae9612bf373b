#include "platform/linux/tab_wrap.h"

namespace {

bool IsTab(guint keyval) { return keyval == GDK_KEY_Tab || keyval == GDK_KEY_ISO_Left_Tab; }

// The Tab goes straight to the view's own key handling, where the page takes it. It is marked as sent, so that
// when a page with nothing to focus leaves it unused too, it is not given again.
void GiveTab(GtkWidget* view, bool backward)
{
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    GdkEventKey& key = event->key;
    key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(view)));
    key.send_event = TRUE;
    key.time = gtk_get_current_event_time();
    key.state = backward ? GDK_SHIFT_MASK : 0;
    key.keyval = backward ? GDK_KEY_ISO_Left_Tab : GDK_KEY_Tab;
    GdkDisplay* display = gtk_widget_get_display(view);
    GdkKeymapKey* entries = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), GDK_KEY_Tab, &entries, &count)) {
        key.hardware_keycode = static_cast<guint16>(entries[0].keycode);
    }
    g_free(entries);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    GTK_WIDGET_GET_CLASS(view)->key_press_event(view, &event->key);
    gdk_event_free(event);
}

struct PendingTab {
    GtkWidget* view;
    bool backward;
};

gboolean GivePendingTab(gpointer data)
{
    auto* pending = static_cast<PendingTab*>(data);
    if (gtk_widget_has_focus(pending->view)) GiveTab(pending->view, pending->backward);
    g_object_unref(pending->view);
    delete pending;
    return G_SOURCE_REMOVE;
}

// The player's Tab, which the page left unused once its focus had gone, comes back from the view and would move
// the desktop's focus on: the view keeps it, and the page gets the Tab again once this one is done with.
gboolean OnFocus(GtkWidget* view, GtkDirectionType direction, gpointer)
{
    if (!gtk_widget_has_focus(view) || (direction != GTK_DIR_TAB_FORWARD && direction != GTK_DIR_TAB_BACKWARD))
        return FALSE;
    GdkEvent* current = gtk_get_current_event();
    const bool playersTab = current && current->type == GDK_KEY_PRESS && IsTab(current->key.keyval) &&
                            !current->key.send_event;
    if (current) gdk_event_free(current);
    if (playersTab) {
        g_idle_add(GivePendingTab,
                   new PendingTab{GTK_WIDGET(g_object_ref(view)), direction == GTK_DIR_TAB_BACKWARD});
    }
    return TRUE;
}

}  // namespace

void WrapTabAround(GtkWidget* view) { g_signal_connect(view, "focus", G_CALLBACK(OnFocus), nullptr); }
