// Hiding and showing the game window through one shared flag: the boss key, the hide button and the tray icon
// all toggle the same state.
#pragma once

#include "platform/afx/wnd.h"

extern bool g_bGameShown;

// Inverts the shown flag, then shows or hides the game window to match.
void ToggleGameWindow(CWnd& gameWindow);
