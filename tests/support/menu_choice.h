// Choosing in the client's pop-up menus as a player would, from inside the test process.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

// One item of a menu as the player saw it; separators are left out.
struct ShownMenuItem {
    std::string label;
    bool enabled;
    bool operator==(const ShownMenuItem&) const = default;
};

// The pop-up menu open now, or null.
GtkMenuShell* OpenPopupMenu();

// Once a pop-up menu is open, notes its items and clicks the one with the label. A greyed item takes no click, and
// an empty label clicks nowhere: either way the menu closes as at a click elsewhere. Answers only the next menu.
void ChooseInMenu(const std::string& label, std::vector<ShownMenuItem>* shown);
