/*
 * The flag, not the window's real visibility, decides each toggle.
 */
#include "game/game_visibility.h"

bool g_bGameShown = true;

void ToggleGameWindow(CWnd& gameWindow)
{
    g_bGameShown = !g_bGameShown;
    gameWindow.ShowWindow(g_bGameShown ? SW_SHOW : SW_HIDE);
}
