// The current user's special folders, as item lists: heap blocks holding the folder's path as NUL-terminated UTF-16.
#include "platform/shell_folders.h"
#include "platform/ours/text.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/linux/utf.h"
#include "platform/linux/xdg_folders.h"
#include "platform/process.h"

namespace {

// Makes the folder and any missing parents; true when it is there.
bool MakeFolder(const Folder& folder, int mode) { return folder && g_mkdir_with_parents(folder->c_str(), mode) == 0; }

// Special folders always exist for the client, as they do on the desktop it was written for. The data folder is
// private as the XDG rules ask; the desktop and the menu are read by the desktop's own programs.
Folder ExistingFolder(int folder)
{
    const Folder data = DataHome();
    switch (folder) {
    case CSIDL_LOCAL_APPDATA: return MakeFolder(data, 0700) ? data : std::nullopt;
    case CSIDL_PROGRAMS: {
        const Folder programs = data ? Folder(*data + "/applications") : std::nullopt;
        return MakeFolder(data, 0700) && MakeFolder(programs, 0755) ? programs : std::nullopt;
    }
    case CSIDL_DESKTOP: {
        const Folder desktop = DesktopFolder();
        return MakeFolder(desktop, 0755) ? desktop : std::nullopt;
    }
    default: return std::nullopt;
    }
}

}  // namespace

HRESULT SHGetSpecialFolderLocation(HWND, int folder, LPITEMIDLIST* list)
{
    if (!list) return E_POINTER;
    *list = nullptr;
    const Folder path = ExistingFolder(folder);
    const WString wide = path ? ToUtf16(*path) : TEXT("");
    if (wide.empty()) return E_FAIL;
    auto* block = static_cast<WCHAR*>(std::malloc((wide.size() + 1) * sizeof(WCHAR)));
    if (!block) return E_FAIL;
    std::copy_n(wide.c_str(), wide.size() + 1, block);
    *list = reinterpret_cast<LPITEMIDLIST>(block);
    return S_OK;
}

BOOL SHGetPathFromIDListW(LPCITEMIDLIST list, LPWSTR path)
{
    if (!list || !path) return FALSE;
    const WStringView folder(reinterpret_cast<const WCHAR*>(list));
    if (folder.size() >= MAX_PATH) return FALSE;
    std::copy_n(folder.data(), folder.size(), path);
    path[folder.size()] = 0;
    return TRUE;
}

void CoTaskMemFree(void* memory) { std::free(memory); }
