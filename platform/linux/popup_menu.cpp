#include "platform/linux/popup_menu.h"

#include <gtk/gtk.h>

#include "platform/linux/fonts.h"
#include "platform/linux/utf.h"

namespace {

struct MenuRun {
    UINT chosen = 0;
    bool closed = false;
};

constexpr const char* kIdKey = "orvel-menu-id";

void OnItemActivated(GtkMenuItem* item, gpointer run)
{
    static_cast<MenuRun*>(run)->chosen = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), kIdKey));
}

// GTK closes the menu before it activates the item, within the same event: the loop sees both at once.
void OnDeactivated(GtkMenuShell*, gpointer run) { static_cast<MenuRun*>(run)->closed = true; }

GtkWidget* NewItem(const MenuEntry& entry, MenuRun& run)
{
    if (entry.flags & MF_SEPARATOR) return gtk_separator_menu_item_new();
    const std::string label = ToUtf8(entry.text.c_str());
    GtkWidget* item = gtk_menu_item_new_with_label(label.c_str());
    gtk_widget_set_sensitive(item, !(entry.flags & MF_GRAYED));
    g_object_set_data(G_OBJECT(item), kIdKey, GUINT_TO_POINTER(entry.id));
    g_signal_connect(item, "activate", G_CALLBACK(OnItemActivated), &run);
    return item;
}

// A menu opened from a posted message has no event of its own to take the pointer with: one is made at the point,
// so that a click anywhere else closes the menu.
GdkEvent* NewTriggerEvent(GdkWindow* root, POINT at)
{
    GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
    event->button.window = GDK_WINDOW(g_object_ref(root));
    event->button.time = gtk_get_current_event_time();
    event->button.button = 3;
    event->button.x = event->button.x_root = at.x;
    event->button.y = event->button.y_root = at.y;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(root));
    gdk_event_set_device(event, gdk_seat_get_pointer(seat));
    return event;
}

}  // namespace

UINT RunPopupMenu(const std::vector<MenuEntry>& entries, POINT at)
{
    InstallFontAliases();
    MenuRun run;
    GtkWidget* menu = gtk_menu_new();
    g_object_ref_sink(menu);
    for (const MenuEntry& entry : entries) gtk_menu_shell_append(GTK_MENU_SHELL(menu), NewItem(entry, run));
    g_signal_connect(menu, "deactivate", G_CALLBACK(OnDeactivated), &run);
    gtk_widget_show_all(menu);
    GdkWindow* root = gdk_get_default_root_window();
    const GdkRectangle point{at.x, at.y, 1, 1};
    GdkEvent* trigger = NewTriggerEvent(root, at);
    gtk_menu_popup_at_rect(GTK_MENU(menu), root, &point, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, trigger);
    gdk_event_free(trigger);
    // A menu that could not take the pointer is not shown; nothing was chosen.
    if (gtk_widget_get_visible(menu)) core::RunLoopUntil([&run] { return run.closed; });
    gtk_widget_destroy(menu);
    g_object_unref(menu);
    return run.chosen;
}
