#include "setup/uninstall.h"
#include "platform/ours/link_files.h"
#include "platform/ours/text.h"

#include "platform/ours/browsing_data.h"
#include "platform/ours/self_removal.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/shell_folders.h"
#include "platform/shell_link.h"
#include "setup/exe_name.h"
#include "setup/install_paths.h"
#include "setup/settings_store.h"

namespace {

// The settings key is the subkey of "Software" named after its path's first backslash.
bool DeleteSettingsKey()
{
    const WString path = kSettingsKeyPath;
    const size_t separator = path.find(TEXT('\\'));
    HKEY software = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.substr(0, separator).c_str(), 0, KEY_ALL_ACCESS, &software) ==
        ERROR_SUCCESS) {
        RegDeleteKeyW(software, path.substr(separator + 1).c_str());
        RegCloseKey(software);
    }
    SettingsKey key;
    return !key.Open(kSettingsKeyPath);
}

void DeleteLink(const WString& path, std::vector<WString>& left)
{
    DeleteFileW(path.c_str());
    if (IsFile(path)) left.push_back(path);
}

// A folder that still holds files of the player's own stays, and the notice says so.
void DeleteMenuFolder(const WString& folder, const LinkNames& names, std::vector<WString>& left)
{
    if (!IsFolder(folder)) return;
    DeleteLink(AppendPath(folder, names.link), left);
    DeleteLink(AppendPath(folder, names.uninstall), left);
    if (!RemoveDirectoryW(folder.c_str())) left.push_back(folder);
}

}  // namespace

std::vector<WString> UninstallClient()
{
    std::vector<WString> left;
    if (!DeleteSettingsKey()) left.push_back(TEXT("HKEY_CURRENT_USER\\") + WString(kSettingsKeyPath));
    const LinkNames names = LinkNamesFor(GetExeName());
    if (const WString desktop = SpecialFolderPath(CSIDL_DESKTOP); !desktop.empty()) {
        DeleteLink(AppendPath(desktop, names.link), left);
    }
    if (const WString programs = SpecialFolderPath(CSIDL_PROGRAMS); !programs.empty()) {
        DeleteMenuFolder(AppendPath(programs, names.base), names, left);
    }
    if (const WString installed = GetInstalledExePath(); !installed.empty()) {
        RemoveLinkTargetIcon(installed.c_str());
    }
    // The player's account, remembered in a cookie, goes with the client.
    const std::vector<WString> data = DeleteBrowserData();
    left.insert(left.end(), data.begin(), data.end());
    return left;
}

// The file goes once the process has ended: the caller ends it at once.
bool DeleteSelf()
{
    WCHAR path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    return DeleteFileAfterExit(path);
}
