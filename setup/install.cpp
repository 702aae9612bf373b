#include "setup/install.h"
#include "platform/ours/file_paths.h"
#include "platform/ours/text.h"

#include "platform/files.h"
#include "platform/process.h"
#include "platform/shell_folders.h"
#include "platform/shell_link.h"
#include "setup/exe_name.h"
#include "setup/install_paths.h"
#include "setup/settings_store.h"
#include "setup/shortcut.h"

namespace {

// A fresh account may lack the data, menu or desktop folders that the desktop only makes on first use.
void CreateFolderWithParents(const WString& path)
{
    for (size_t end = path.find(PATH_SEPARATOR, 1); end != WString::npos; end = path.find(PATH_SEPARATOR, end + 1)) {
        CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
    }
    CreateDirectoryW(path.c_str(), nullptr);
}

void CopyExecutable(const WString& installed)
{
    WCHAR running[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, running, MAX_PATH);
    if (installed != running) CopyFileW(running, installed.c_str(), FALSE);
}

bool RepairDesktopLink(const WString& installed, const LinkNames& names)
{
    const WString desktop = SpecialFolderPath(CSIDL_DESKTOP);
    if (desktop.empty()) return false;
    if (IsFile(AppendPath(desktop, names.link))) return true;
    CreateFolderWithParents(desktop);
    return CreateShortcut(installed.c_str(), desktop.c_str(), names.link.c_str(), nullptr);
}

// A menu folder that exists is left alone, even with a link missing from it.
void RepairMenuFolder(const WString& installed, const LinkNames& names)
{
    const WString programs = SpecialFolderPath(CSIDL_PROGRAMS);
    if (programs.empty()) return;
    const WString folder = AppendPath(programs, names.base);
    if (IsFolder(folder)) return;
    CreateFolderWithParents(folder);
    CreateShortcut(installed.c_str(), folder.c_str(), names.link.c_str(), nullptr);
    CreateShortcut(installed.c_str(), folder.c_str(), names.uninstall.c_str(), TEXT("/uninst"));
}

bool WriteMarker()
{
    SettingsKey key;
    if (!key.Open(kSettingsKeyPath)) {
        if (!CreateSettingsKey()) return false;
        key.Open(kSettingsKeyPath);
    }
    if (!key.Handle()) return true;
    const DWORD installed = 1;
    RegSetValueExW(key.Handle(), TEXT("Installed"), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&installed),
                   sizeof(installed));
    return true;
}

}  // namespace

// Links are only made to a copy that is really there, so that no entry ever starts a missing file and the next
// start tries the copy again.
bool InstallClient(bool markerSet)
{
    CoInitialize(nullptr);
    const WString folder = GetInstallFolder();
    const WString installed = GetInstalledExePath();
    bool finished = false;
    // The copy is made only where nothing is: an older copy already installed stays as it is, and a later start
    // only checks the links.
    if (!folder.empty() && !IsFile(installed)) {
        CreateFolderWithParents(folder);
        CopyExecutable(installed);
    }
    if (IsFile(installed)) {
        const LinkNames names = LinkNamesFor(GetExeName());
        if (RepairDesktopLink(installed, names)) {
            RepairMenuFolder(installed, names);
            finished = markerSet || WriteMarker();
        }
    }
    CoUninitialize();
    return finished;
}
