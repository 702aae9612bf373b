// The client's per-user settings under one registry key: the installation marker, the boss key and the mute.
#pragma once

#include "platform/hotkey.h"
#include "platform/registry.h"
#include "platform/windows.h"

inline constexpr WCHAR kSettingsKeyPath[] = TEXT("Software\\OrvelMicroClient");

// True when the marker "Installed" can be read and is 1.
bool IsInstalled();
// The stored boss key (virtual key in bits 0-7, hotkey control flags in bits 8-15); 0 when none is stored or what is
// stored is no boss key.
DWORD ReadHotkey();
// True for a boss key: bits 16-31 zero, a real key (not a mouse button or a modifier alone) in bits 0-7 and at least
// one of Shift, Ctrl and Alt, with no other flag than those and HOTKEYF_EXT, in bits 8-15.
bool IsBossKeyValue(DWORD value);
// Stores the boss key if the settings key exists; never creates the key. False when it could not be stored.
bool WriteHotkey(DWORD value);
// True when the stored mute choice "muted" is a DWORD 1; anything else, or nothing, is sound on.
bool ReadSoundMuted();
// Stores the mute choice, creating the settings key if need be: a player who mutes before the first installation
// expects silence at the next start too. False when it could not be stored.
bool WriteSoundMuted(bool muted);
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
