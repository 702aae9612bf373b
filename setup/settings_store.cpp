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

// A value longer than 4 bytes fails the query; it reads as no boss key rather than as whatever the buffer held.
DWORD ReadHotkey()
{
    SettingsKey key;
    DWORD value = 0;
    if (!key.Open(kSettingsKeyPath) || !QueryDword(key, TEXT("hotkey"), value)) return 0;
    return value;
}

bool WriteHotkey(DWORD value)
{
    SettingsKey key;
    if (!key.Open(kSettingsKeyPath)) return false;
    return RegSetValueExW(key.Handle(), TEXT("hotkey"), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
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
