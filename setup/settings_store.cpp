#include "setup/settings_store.h"

namespace {

// Reads a 4-byte value into a buffer preset to 0; false when the query failed.
bool QueryDword(const SettingsKey& key, LPCWSTR name, DWORD& value)
{
    value = 0;
    DWORD size = sizeof(value);
    return RegQueryValueExW(key.Handle(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) ==
           ERROR_SUCCESS;
}

}  // namespace

SettingsKey::~SettingsKey() { Close(); }

void SettingsKey::Close()
{
    if (m_hKey) RegCloseKey(m_hKey);
    m_hKey = nullptr;
}

bool SettingsKey::Open(LPCWSTR path)
{
    Close();
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return false;
    m_hKey = key;
    return true;
}

bool IsInstalled()
{
    SettingsKey key;
    DWORD marker = 0;
    return key.Open(kSettingsKeyPath) && QueryDword(key, TEXT("Installed"), marker) && marker == 1;
}

bool IsBossKeyValue(DWORD value)
{
    const BYTE key = LOBYTE(value);
    const BYTE flags = HIBYTE(value);
    const bool modifiersOnly = key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_LWIN ||
                               key == VK_RWIN || (key >= VK_LSHIFT && key <= VK_RMENU);
    // Bits 0 to 7 a key a keyboard has (not a mouse button, not a modifier alone, not 0xFF, which names none).
    const bool realKey = key >= VK_BACK && key != 0xFF && !modifiersOnly;
    const bool knownFlags = (flags & ~(HOTKEYF_SHIFT | HOTKEYF_CONTROL | HOTKEYF_ALT | HOTKEYF_EXT)) == 0;
    const bool modifier = (flags & (HOTKEYF_SHIFT | HOTKEYF_CONTROL | HOTKEYF_ALT)) != 0;
    return HIWORD(value) == 0 && realKey && knownFlags && modifier;
}

// Anything but a 4-byte DWORD holding a boss key reads as no boss key, and stays stored as it is: a string "A" or a
// byte 0x41 would otherwise take plain A from every program on the desktop.
DWORD ReadHotkey()
{
    SettingsKey key;
    if (!key.Open(kSettingsKeyPath)) return 0;
    DWORD value = 0;
    DWORD type = REG_NONE;
    DWORD size = sizeof(value);
    if (RegQueryValueExW(key.Handle(), TEXT("hotkey"), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(value) || !IsBossKeyValue(value)) {
        return 0;
    }
    return value;
}

bool WriteHotkey(DWORD value)
{
    SettingsKey key;
    if (!key.Open(kSettingsKeyPath)) return false;
    return RegSetValueExW(key.Handle(), TEXT("hotkey"), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof(value)) == ERROR_SUCCESS;
}

bool ReadSoundMuted()
{
    SettingsKey key;
    DWORD value = 0;
    DWORD type = REG_NONE;
    DWORD size = sizeof(value);
    return key.Open(kSettingsKeyPath) &&
           RegQueryValueExW(key.Handle(), TEXT("muted"), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
               ERROR_SUCCESS &&
           type == REG_DWORD && size == sizeof(value) && value == 1;
}

bool WriteSoundMuted(bool muted)
{
    const DWORD value = muted ? 1 : 0;
    SettingsKey key;
    return CreateSettingsKey() && key.Open(kSettingsKeyPath) &&
           RegSetValueExW(key.Handle(), TEXT("muted"), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof(value)) == ERROR_SUCCESS;
}

bool CreateSettingsKey()
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}
