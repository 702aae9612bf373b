/*
 * Drives a pop-up menu from a timer on the GLib main loop, because the code that opens a menu may
 * not return until the menu closes. ChooseInMenu queues the timer, and ChooseWhenOpen polls
 * OpenPopupMenu, records the items and then activates one or cancels. The caller's vector must
 * outlive the timer, which writes to it through the pointer it was given.
 */
#include "tests/support/menu_choice.h"

namespace {

struct Choice {
    std::string label;
    std::vector<ShownMenuItem>* shown;
};

const char* LabelOf(GtkWidget* item)
{
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
    return child && GTK_IS_LABEL(child) ? gtk_label_get_text(GTK_LABEL(child)) : nullptr;
}

gboolean ChooseWhenOpen(gpointer data)
{
    GtkMenuShell* menu = OpenPopupMenu();
    // Keeps the timer, so the next look comes about 50 ms later, for as long as no menu opens.
    if (!menu) return G_SOURCE_CONTINUE;
    auto* choice = static_cast<Choice*>(data);
    choice->shown->clear();
    GtkWidget* target = nullptr;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* node = items; node; node = node->next) {
        auto* item = GTK_WIDGET(node->data);
        const char* label = LabelOf(item);
        if (!label) continue;
        const bool enabled = gtk_widget_is_sensitive(item);
        choice->shown->push_back({label, enabled});
        // With several enabled items of the same label, the last one is chosen.
        if (enabled && choice->label == label) target = item;
    }
    // Frees only the list; the items still belong to the menu.
    g_list_free(items);
    if (target) {
        gtk_menu_shell_activate_item(menu, target, TRUE);
    } else {
        gtk_menu_shell_cancel(menu);
    }
    delete choice;
    return G_SOURCE_REMOVE;
}

}  // namespace

GtkMenuShell* OpenPopupMenu()
{
    GList* windows = gtk_window_list_toplevels();
    GtkMenuShell* found = nullptr;
    for (GList* node = windows; node && !found; node = node->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(node->data));
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child)) found = GTK_MENU_SHELL(child);
    }
    g_list_free(windows);
    return found;
}

void ChooseInMenu(const std::string& label, std::vector<ShownMenuItem>* shown)
{
    g_timeout_add(50, ChooseWhenOpen, new Choice{label, shown});
}
