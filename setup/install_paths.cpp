#include "setup/install_paths.h"
#include "platform/ours/file_paths.h"
#include "platform/ours/link_files.h"
#include "platform/ours/text.h"

#include "platform/files.h"
#include "platform/process.h"
#include "platform/shell_folders.h"
#include "platform/shell_link.h"

WString AppendPath(const WString& path, const WString& name)
{
    if (path.empty()) return name;
    return path.back() == PATH_SEPARATOR ? path + name : path + PATH_SEPARATOR + name;
}

WString AppendString(const WString& text, const WString& tail) { return text + tail; }

bool IsFile(const WString& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(const WString& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

WString SpecialFolderPath(int folder)
{
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &list))) return {};
    WCHAR path[MAX_PATH] = {};
    const BOOL resolved = SHGetPathFromIDListW(list, path);
    CoTaskMemFree(list);
    return resolved ? path : WString();
}

// Without a data folder there is nowhere of the user's own to install to: no fixed fallback on this desktop.
WString GetInstallFolder()
{
    const WString data = SpecialFolderPath(CSIDL_LOCAL_APPDATA);
    return data.empty() ? data : AppendPath(data, TEXT("OrvelGame"));
}

WString InstalledExeName() { return AppendString(kProductFileName, EXECUTABLE_EXTENSION); }

// The links, the settings and the uninstallation all carry this path: one that does not fit a path buffer would be
// cut somewhere on its way, so none is claimed.
WString GetInstalledExePath()
{
    const WString folder = GetInstallFolder();
    if (folder.empty()) return folder;
    const WString path = AppendPath(folder, InstalledExeName());
    return path.size() < MAX_PATH ? path : WString();
}

// A name without a dot (the usual case here) is its own base name and gets the extension added.
LinkNames LinkNamesFor(const WString& exeName)
{
    LinkNames names;
    names.base = exeName.substr(0, exeName.find(TEXT('.')));
    names.link = AppendString(names.base + TEXT('.'), LINK_EXTENSION);
    names.uninstall = AppendString(TEXT("卸载"), names.link);
    return names;
}
