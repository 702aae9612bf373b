// Pop-up menus: GTK menus at a point of the screen, run until the user chooses or closes them.
#pragma once

#include <vector>

#include "platform/emulator/driver.h"

// Runs the menu at the point until it closes: the chosen item's id, 0 for none.
UINT RunPopupMenu(const std::vector<MenuEntry>& entries, POINT at);
