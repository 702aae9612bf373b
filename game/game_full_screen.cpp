// Full screen: the game window maximised over the whole of its monitor, the taskbar included, with its strip; F11
// switches it on and off, and so does an Esc the game page leaves alone.
#include "game/game_dialog.h"

// Full screen is the maximised state on a larger area: the system maximises the window to what WM_GETMINMAXINFO
// answers, and the desktop keeps a window that covers its monitor above the taskbar. Hiding and showing keep the
// state, so the boss key, the hide button and the tray bring the window back as it went.
void CGameDialog::ToggleFullScreen()
{
    m_bFullScreen = !m_bFullScreen;
    if (!m_bFullScreen && !m_bMaximized) {
        ShowWindow(SW_SHOWNORMAL);
        return;
    }
    ShowWindow(SW_SHOWMAXIMIZED);
    // An already maximised window keeps its place when maximised again: it goes to the new area itself.
    const RECT area = MaximizedArea();
    SetWindowPos(nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Keys reach the window itself when the page leaves them alone, or when no page has the keyboard.
LRESULT CGameDialog::OnKeyDown(WPARAM key, LPARAM)
{
    if (key == VK_ESCAPE && m_bFullScreen) ToggleFullScreen();
    return 0;
}
