#include "setup/uninstall.h"
#include "platform/ours/installed_apps.h"
#include "platform/ours/link_files.h"
#include "platform/ours/module_path.h"
#include "platform/ours/text.h"

#include "platform/ours/browsing_data.h"
#include "platform/ours/self_removal.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/shell_folders.h"
#include "platform/shell_link.h"
#include "setup/install_paths.h"
#include "setup/settings_store.h"
#include "setup/text_case.h"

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

// The running executable, named as the links start it; compared as Windows compares paths.
bool IsRunningExecutable(const WString& path) { return EqualIgnoringCase(RunningExecutablePath(), path); }

// Only the copy the installation made goes, wherever the uninstallation was started from: a download the player
// started it from stays. The copy that is running goes once this process has ended; one that another running client
// holds is named in the notice.
void RemoveInstalledCopy(std::vector<WString>& left)
{
    const WString installed = GetInstalledExePath();
    if (installed.empty() || !IsFile(installed) || DeleteFileW(installed.c_str())) return;
    if (IsRunningExecutable(installed) && DeleteFileAfterExit(installed.c_str())) return;
    left.push_back(installed);
}

}  // namespace

std::vector<WString> UninstallClient()
{
    std::vector<WString> left;
    if (!DeleteSettingsKey()) left.push_back(TEXT("HKEY_CURRENT_USER\\") + WString(kSettingsKeyPath));
    const LinkNames names = LinkNamesFor(InstalledExeName());
    if (const WString desktop = SpecialFolderPath(CSIDL_DESKTOP); !desktop.empty()) {
        DeleteLink(AppendPath(desktop, names.link), left);
    }
    if (const WString programs = SpecialFolderPath(CSIDL_PROGRAMS); !programs.empty()) {
        DeleteMenuFolder(AppendPath(programs, names.base), names, left);
    }
    if (const WString installed = GetInstalledExePath(); !installed.empty()) {
        RemoveLinkTargetIcon(installed.c_str());
    }
    // The entry in the system's list of programs, and the player's account remembered in a cookie, go with the client.
    for (const std::vector<WString>& kept : {UnregisterInstalledApp(), DeleteBrowserData()}) {
        left.insert(left.end(), kept.begin(), kept.end());
    }
    RemoveInstalledCopy(left);
    return left;
}
