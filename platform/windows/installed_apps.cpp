// The client in Windows' list of installed apps: a key of the current user's, so no administrator rights are needed.
#include "platform/ours/installed_apps.h"

#include <string>

#include "platform/windows.h"

namespace {

constexpr WCHAR kUninstallKeys[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr WCHAR kEntryName[] = L"OrvelMicroClient";

bool SetText(HKEY key, LPCWSTR name, const std::wstring& text)
{
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
}

bool SetNumber(HKEY key, LPCWSTR name, DWORD number)
{
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number)) ==
           ERROR_SUCCESS;
}

// The file's size in kilobytes, as the list shows it; 0 when it cannot be read.
DWORD SizeInKilobytes(LPCWSTR path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
    const ULONGLONG bytes = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return static_cast<DWORD>((bytes + 1023) / 1024);
}

std::wstring EntryKey() { return std::wstring(kUninstallKeys) + L"\\" + kEntryName; }

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

}  // namespace

// Every value is written again at each start, which puts right whatever the player or a cleaner changed.
BOOL RegisterInstalledApp(LPCWSTR installedPath)
{
    if (!installedPath) return FALSE;
    const std::wstring path = installedPath;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, EntryKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return FALSE;
    }
    const bool written = SetText(key, L"DisplayName", L"奥维尔") && SetText(key, L"DisplayIcon", path + L",0") &&
                         SetText(key, L"DisplayVersion", L"2.0.0.0") && SetText(key, L"Publisher", L"奥维尔") &&
                         SetText(key, L"InstallLocation", FolderOf(path)) &&
                         SetText(key, L"UninstallString", L"\"" + path + L"\" /uninst") &&
                         SetNumber(key, L"NoModify", 1) && SetNumber(key, L"NoRepair", 1) &&
                         SetNumber(key, L"EstimatedSize", SizeInKilobytes(installedPath));
    RegCloseKey(key);
    return written;
}

std::vector<std::wstring> UnregisterInstalledApp()
{
    HKEY keys = nullptr;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallKeys, 0, KEY_ALL_ACCESS, &keys);
    if (opened == ERROR_FILE_NOT_FOUND) return {};
    LONG deleted = opened;
    if (opened == ERROR_SUCCESS) {
        deleted = RegDeleteKeyW(keys, kEntryName);
        RegCloseKey(keys);
    }
    if (deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND) return {};
    return {L"HKEY_CURRENT_USER\\" + EntryKey()};
}
