// The commands of the game window's strip: reload, pay page, official site, window states, close, hide, boss key
// and clearing the cookies.
#include "setup/site_address.h"
#include "game/game_dialog.h"
#include "game/game_visibility.h"
#include "game/pay_address.h"
#include "platform/ours/browsing_data.h"

void CGameDialog::OnRefresh() { m_browser.Refresh(); }

void CGameDialog::OnPay() { OpenSitePage(PayPageAddress(m_szSid, m_szAcc)); }

void CGameDialog::OnSite() { OpenOfficialSite(); }

// The maximised flag stays as it is, so the window comes back from the taskbar in the state it had.
void CGameDialog::OnMinimize() { ShowWindow(SW_MINIMIZE); }

void CGameDialog::OnMaximize() { ToggleMaximized(); }

// The game window goes first, with its boss key; the quit message then ends the program.
void CGameDialog::OnClose()
{
    if (MessageBox(TEXT("此操作将退出游戏，确定此次操作？"), TEXT("提示"), MB_YESNO) != IDYES) return;
    DestroyWindow();
    delete this;
    PostQuitMessage(0);
}

void CGameDialog::OnHide() { ToggleGameWindow(*this); }

// The player hears whether the cookies are really gone; the deletion takes only a moment.
void CGameDialog::OnClearCache()
{
    if (ClearBrowserCookies()) {
        MessageBox(TEXT("已清空缓存"), nullptr, MB_OK);
    } else {
        MessageBox(TEXT("清空缓存失败，请稍后再试"), nullptr, MB_OK);
    }
}
