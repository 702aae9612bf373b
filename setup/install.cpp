#include "setup/install.h"
#include "platform/ours/file_paths.h"
#include "platform/ours/installed_apps.h"
#include "platform/ours/module_path.h"
#include "platform/ours/text.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/shell_folders.h"
#include "platform/shell_link.h"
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

// Two files of the same size with the same bytes; false when either cannot be read.
bool SameContents(const WString& first, const WString& second)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(first), error);
    if (error || std::filesystem::file_size(std::filesystem::path(second), error) != size || error) return false;
    std::ifstream one(std::filesystem::path(first), std::ios::binary);
    std::ifstream other(std::filesystem::path(second), std::ios::binary);
    std::array<char, 64 * 1024> mine, theirs;
    while (one && other) {
        one.read(mine.data(), mine.size());
        other.read(theirs.data(), theirs.size());
        if (one.gcount() != other.gcount() || !std::equal(mine.data(), mine.data() + one.gcount(), theirs.data())) {
            return false;
        }
    }
    return one.eof() && other.eof();
}

// A name in the install folder that no other process writes to.
WString TemporaryNameFor(const WString& installed)
{
    WString name = installed + TEXT('.');
    for (const char digit : std::to_string(GetCurrentProcessId())) name += static_cast<WCHAR>(digit);
    return name + TEXT(".new");
}

// The copy is written beside its place under a name of its own, checked against the running file, and only then
// renamed into place, replacing whatever was there: a copy cut short never bears the installed name.
bool PlaceCopy(const WString& running, const WString& installed)
{
    const WString temporary = TemporaryNameFor(installed);
    const bool placed = CopyFileW(running.c_str(), temporary.c_str(), FALSE) && SameContents(running, temporary) &&
                        MoveFileExW(temporary.c_str(), installed.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!placed) DeleteFileW(temporary.c_str());
    return placed;
}

// True when the installed copy is the running executable's twin, made so if it was missing or differed (an older
// version, or a copy cut short by a full disk or a killed process).
bool MakeCopyCurrent(const WString& folder, const WString& installed)
{
    const WString running = RunningExecutablePath();
    if (running.empty()) return false;
    if (SameContents(running, installed)) return true;
    CreateFolderWithParents(folder);
    return PlaceCopy(running, installed);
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

// Links are only made to a copy that is whole and current, so that no entry ever starts a missing or broken file;
// without one nothing claims an installation and the next start tries again.
bool InstallClient(bool markerSet)
{
    CoInitialize(nullptr);
    const WString installed = GetInstalledExePath();
    bool finished = false;
    if (!installed.empty() && MakeCopyCurrent(GetInstallFolder(), installed)) {
        const LinkNames names = LinkNamesFor(InstalledExeName());
        if (RepairDesktopLink(installed, names)) {
            RepairMenuFolder(installed, names);
            RegisterInstalledApp(installed.c_str());
            finished = markerSet || WriteMarker();
        }
    }
    CoUninitialize();
    return finished;
}
