// The tray icon's menu, opened by its right click: the game window's toggle, the mute, the boss key and the exit.
#include "game/game_visibility.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/ours/sound.h"
#include "res/resource_ids.h"
#include "setup/settings_store.h"

namespace {

// Items that act on the game window are greyed until the login has handed off to it.
UINT GameItemFlags(bool gameOpen) { return MF_STRING | (gameOpen ? 0 : MF_GRAYED); }

}  // namespace

void CRovidUzavEvoradDlg::ShowTrayMenu()
{
    const bool gameOpen = m_pGameDlg != nullptr;
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, GameItemFlags(gameOpen), ID_TRAY_TOGGLE_GAME,
                gameOpen && g_bGameShown ? TEXT("隐藏游戏") : TEXT("显示游戏"));
    AppendMenuW(menu, MF_STRING, ID_TRAY_MUTE, IsClientSoundMuted() ? TEXT("取消静音") : TEXT("静音"));
    AppendMenuW(menu, GameItemFlags(gameOpen), ID_TRAY_BOSS_KEY, TEXT("老板键设置"));
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, ID_TRAY_EXIT, TEXT("退出"));
    POINT at{};
    GetCursorPos(&at);
    // Windows closes a tray menu at a click elsewhere only when its owner is the foreground window, and the message
    // after it lets the menu go away at once when the next right click comes.
    SetForegroundWindow(m_hWnd);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_BOTTOMALIGN, at.x, at.y, 0, m_hWnd, nullptr);
    PostMessage(WM_NULL, 0, 0);
    DestroyMenu(menu);
}

void CRovidUzavEvoradDlg::OnTrayToggleGame()
{
    if (m_pGameDlg) m_pGameDlg->ToggleShown();
}

// The choice is kept only once the sound really follows it.
void CRovidUzavEvoradDlg::OnTrayMute()
{
    const bool muted = !IsClientSoundMuted();
    if (MuteClientSound(muted)) WriteSoundMuted(muted);
}

// The game window's own commands, so that the menu asks and does exactly what its strip's buttons do.
void CRovidUzavEvoradDlg::OnTrayBossKey()
{
    if (m_pGameDlg) m_pGameDlg->Window().SendMessage(WM_COMMAND, ID_GAME_BOSS_KEY, 0);
}

void CRovidUzavEvoradDlg::OnTrayExit()
{
    if (m_pGameDlg) {
        m_pGameDlg->Window().SendMessage(WM_COMMAND, ID_GAME_CLOSE, 0);
    } else {
        OnClose();
    }
}
