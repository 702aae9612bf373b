#include "setup/install_paths.h"

#include "platform/files.h"
#include "platform/process.h"
#include "platform/shell_folders.h"
#include "platform/shell_link.h"
#include "setup/exe_name.h"

std::u16string AppendPath(const std::u16string& path, const std::u16string& name)
{
    if (path.empty()) return name;
    return path.back() == PATH_SEPARATOR ? path + name : path + PATH_SEPARATOR + name;
}

std::u16string AppendString(const std::u16string& text, const std::u16string& tail) { return text + tail; }

bool IsFile(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::u16string SpecialFolderPath(int folder)
{
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &list))) return {};
    WCHAR path[MAX_PATH] = {};
    const BOOL resolved = SHGetPathFromIDListW(list, path);
    CoTaskMemFree(list);
    return resolved ? path : std::u16string();
}

// Without a data folder there is nowhere of the user's own to install to: no fixed fallback on this desktop.
std::u16string GetInstallFolder()
{
    const std::u16string data = SpecialFolderPath(CSIDL_LOCAL_APPDATA);
    return data.empty() ? data : AppendPath(data, u"OrvelGame");
}

std::u16string GetInstalledExePath()
{
    const std::u16string folder = GetInstallFolder();
    return folder.empty() ? folder : AppendPath(folder, GetExeName());
}

// A name without a dot (the usual case here) is its own base name and gets the extension added.
LinkNames LinkNamesFor(const std::u16string& exeName)
{
    LinkNames names;
    names.base = exeName.substr(0, exeName.find(u'.'));
    names.link = AppendString(names.base + u'.', LINK_EXTENSION);
    names.uninstall = AppendString(u"卸载", names.link);
    return names;
}
