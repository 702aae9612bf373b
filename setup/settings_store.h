// The client's two per-user settings under one registry key: the installation marker and the boss key.
#pragma once

#include "platform/registry.h"

inline constexpr WCHAR kSettingsKeyPath[] = TEXT("Software\\OrvelMicroClient");

// True when the marker "Installed" can be read and is 1.
bool IsInstalled();
// The stored boss key (virtual key in bits 0-7, hotkey control flags in bits 8-15); 0 when none is stored.
DWORD ReadHotkey();
// Stores the boss key if the settings key exists; never creates the key. False when it could not be stored.
bool WriteHotkey(DWORD value);
// Creates the settings key, or opens it if it exists, and closes it again; true on success.
bool CreateSettingsKey();

// An open registry key that closes itself.
class SettingsKey {
public:
    SettingsKey() = default;
    ~SettingsKey();
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;

    // Closes the key held, if any, then opens path under HKEY_CURRENT_USER; false when it cannot be opened.
    bool Open(LPCWSTR path);
    HKEY Handle() const { return m_hKey; }

private:
    void Close();

    HKEY m_hKey = nullptr;
};
