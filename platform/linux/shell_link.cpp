// Shell links as freedesktop desktop entries. Saving a link also puts the executable's application icon into the
// user's icon theme under the target's name, as a link on the original desktop shows its target's own icon.
#include "platform/ours/link_files.h"
#include "platform/shell_link.h"

#include <glib.h>
#include <sys/stat.h>

#include <atomic>
#include <optional>
#include <string>

#include "platform/linux/command_line.h"
#include "platform/linux/desktop_entry.h"
#include "platform/linux/theme_icon.h"
#include "platform/linux/utf.h"
#include "platform/linux/xdg_folders.h"

namespace {

std::string FileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path)
{
    g_autofree gchar* folder = g_path_get_dirname(path.c_str());
    return folder;
}

// The target's file name without its extension names its icon.
std::string IconName(const std::string& target)
{
    const std::string name = FileName(target);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The link's name as the desktop shows it: its file name without ".desktop".
std::string LinkName(const std::string& path)
{
    const std::string name = FileName(path);
    const std::string extension = "." + ToUtf8(LINK_EXTENSION);
    return name.ends_with(extension) ? name.substr(0, name.size() - extension.size()) : name;
}

bool SameFolder(const std::string& a, const std::string& b)
{
    struct stat first, second;
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// File managers offer to start an entry on the desktop only when it may be run; menu entries need not.
mode_t EntryMode(const std::string& path)
{
    const Folder desktop = DesktopFolder();
    return desktop && SameFolder(FolderOf(path), *desktop) ? 0755 : 0644;
}

class ShellLink final : public IShellLinkW, public IPersistFile {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IShellLinkW) {
            *object = static_cast<IShellLinkW*>(this);
        } else if (riid == IID_IPersistFile) {
            *object = static_cast<IPersistFile*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override { return ++references_; }

    ULONG Release() override
    {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    HRESULT SetPath(LPCWSTR file) override { return Set(target_, file); }
    HRESULT SetArguments(LPCWSTR arguments) override { return Set(arguments_, arguments); }
    // A desktop entry has no way to say how the program's window first shows; the client opens its own windows.
    HRESULT SetShowCmd(int) override { return S_OK; }

    HRESULT Save(LPCOLESTR fileName, BOOL) override
    {
        if (!fileName || target_.empty()) return E_FAIL;
        const std::string path = ToUtf8(fileName);
        // GTK gives the program's windows the WM_CLASS instance name of the file it was started by: the target's.
        DesktopEntry entry{LinkName(path), SplitCommandLine(arguments_), IconName(target_), FileName(target_)};
        entry.command.insert(entry.command.begin(), target_);
        if (entry.name.empty() || entry.icon.empty() || !InstallApplicationIcon(entry.icon)) return E_FAIL;
        return WriteDesktopEntry(path, entry, EntryMode(path)) ? S_OK : E_FAIL;
    }

private:
    static HRESULT Set(std::string& field, LPCWSTR value)
    {
        if (!value) return E_INVALIDARG;
        field = ToUtf8(value);
        return S_OK;
    }

    std::atomic<ULONG> references_ = 1;
    std::string target_;
    std::string arguments_;
};

}  // namespace

// Links are freedesktop desktop entries here.
const WCHAR LINK_EXTENSION[] = TEXT("desktop");

// The platform's objects need no apartment, so there is nothing to set up or tear down.
HRESULT CoInitialize(void*) { return S_OK; }
void CoUninitialize() {}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    if (!(clsid == CLSID_ShellLink)) return REGDB_E_CLASSNOTREG;
    auto* link = new ShellLink;
    const HRESULT result = link->QueryInterface(iid, object);
    link->Release();
    return result;
}

BOOL RemoveLinkTargetIcon(LPCWSTR target)
{
    if (!target) return FALSE;
    const std::string name = IconName(ToUtf8(target));
    return !name.empty() && RemoveApplicationIcon(name);
}
