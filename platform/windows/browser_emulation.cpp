#include "platform/windows/browser_emulation.h"

#include "platform/process.h"
#include "platform/registry.h"

namespace {

constexpr WCHAR kEmulationKey[] =
    TEXT("Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION");
// The newest standards mode, whatever the page declares.
constexpr DWORD kNewestStandardsMode = 11001;

// The value is named by the executable's file name alone, as the control looks it up.
bool ExecutableFileName(WCHAR (&name)[MAX_PATH])
{
    WCHAR path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    lstrcpynW(name, PathFindFileNameW(path), MAX_PATH);
    return name[0] != 0;
}

}  // namespace

void SetNewestDocumentMode()
{
    WCHAR name[MAX_PATH];
    if (!ExecutableFileName(name)) return;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kEmulationKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return;
    }
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&kNewestStandardsMode),
                   sizeof(kNewestStandardsMode));
    RegCloseKey(key);
}

bool RemoveDocumentModeSetting()
{
    WCHAR name[MAX_PATH];
    if (!ExecutableFileName(name)) return false;
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kEmulationKey, 0, KEY_SET_VALUE, &key);
    if (opened == ERROR_FILE_NOT_FOUND) return true;
    if (opened != ERROR_SUCCESS) return false;
    const LONG deleted = RegDeleteValueW(key, name);
    RegCloseKey(key);
    return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
}
