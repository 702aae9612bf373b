// The boss key: a system-wide hotkey the player chooses, registered for the game window, that hides and shows it.
#include "game/boss_key.h"

#include <string>

#include "game/game_dialog.h"
#include "game/game_visibility.h"
#include "game/hotkey_dlg.h"
#include "platform/hotkey.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "setup/settings_store.h"

namespace {

constexpr int kBossKeyId = ID_BOSS_KEY_HOTKEY;

// Why a combination gives no boss key, as the player reads it.
WString WhyNotRegistered(DWORD error)
{
    if (error == ERROR_NOT_SUPPORTED) return TEXT("这个桌面不支持全局快捷键，老板键现在不起作用。");
    if (error == ERROR_CANCELLED) return TEXT("桌面没有接受这个组合键，老板键现在不起作用。");
    return TEXT("这个组合键已被其他程序占用，老板键现在不起作用。");
}

}  // namespace

UINT TranslateHotkeyModifiers(WORD flags)
{
    UINT modifiers = 0;
    if (flags & HOTKEYF_SHIFT) modifiers |= MOD_SHIFT;
    if (flags & HOTKEYF_CONTROL) modifiers |= MOD_CONTROL;
    if (flags & HOTKEYF_ALT) modifiers |= MOD_ALT;
    return modifiers;
}

void CGameDialog::RegisterBossKey()
{
    const DWORD value = ReadHotkey();
    if (value == 0) return;
    m_bHotkeyRegistered = RegisterCombination(HIBYTE(value), LOBYTE(value));
}

// A held key shows or hides the window once, not at the keyboard's repeat rate.
bool CGameDialog::RegisterCombination(WORD flags, UINT virtualKey)
{
    return ::RegisterHotKey(m_hWnd, kBossKeyId, TranslateHotkeyModifiers(flags) | MOD_NOREPEAT, virtualKey) != FALSE;
}

void CGameDialog::UnregisterBossKey()
{
    if (m_bHotkeyRegistered) ::UnregisterHotKey(m_hWnd, kBossKeyId);
    m_bHotkeyRegistered = false;
}

// What could not be done is told once the dialog has closed: a key that does nothing would otherwise look set.
void CGameDialog::OnBossKey()
{
    CHotkeyDlg dialog(this);
    dialog.m_dwHotkey = ReadHotkey();
    if (dialog.DoModal() != IDOK) return;
    // A key without Ctrl, Alt or Shift would be taken from every program on the desktop; the next start would not
    // read it back either.
    if (dialog.m_dwHotkey != 0 && !IsBossKeyValue(dialog.m_dwHotkey)) {
        MessageBox(TEXT("老板键须包含 Ctrl、Alt 或 Shift，老板键未更改。"), TEXT("提示"), MB_OK);
        return;
    }
    const bool stored = WriteHotkey(dialog.m_dwHotkey);
    UnregisterBossKey();
    bool registered = true;
    if (dialog.m_dwHotkey != 0) {
        registered = RegisterCombination(dialog.m_wModifiers, dialog.m_wVirtualKey);
        m_bHotkeyRegistered = registered;
    }
    WString problems;
    if (!registered) problems += WhyNotRegistered(::GetLastError()) + TEXT("\n");
    if (!stored) problems += TEXT("老板键无法保存，下次启动时不再有效。\n");
    if (!problems.empty()) MessageBox(problems.substr(0, problems.size() - 1).c_str(), TEXT("提示"), MB_OK);
}

LRESULT CGameDialog::OnHotKey(WPARAM id, LPARAM)
{
    if (static_cast<int>(id) == kBossKeyId) ToggleGameWindow(*this);
    return 0;
}
