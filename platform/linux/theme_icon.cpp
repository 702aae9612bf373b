#include "platform/linux/theme_icon.h"

#include <glib.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "platform/linux/atomic_file.h"
#include "platform/linux/icon_object.h"
#include "platform/linux/xdg_folders.h"
#include "platform/process.h"
#include "platform/resources.h"

namespace {

// The resource id of the application icon, the one the client's windows show.
constexpr WORD kApplicationIcon = 128;

struct IconFile {
    std::string dataHome;
    std::string folder;
    std::string path;
    std::string_view png;
};

// Where the theme keeps the icon: the folder for its size in pixels, which the icon's own picture gives.
std::optional<IconFile> ApplicationIconFile(const std::string& name)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(kApplicationIcon), TEXT("ICON"));
    HICON icon = LoadIconW(module, MAKEINTRESOURCEW(kApplicationIcon));
    const Folder data = DataHome();
    if (!resource || !icon || !data) return std::nullopt;
    const std::string size =
        std::to_string(gdk_pixbuf_get_width(icon->pixbuf)) + "x" + std::to_string(gdk_pixbuf_get_height(icon->pixbuf));
    const std::string folder = *data + "/icons/hicolor/" + size + "/apps";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    return IconFile{*data, folder, folder + "/" + name + ".png", {bytes, SizeofResource(module, resource)}};
}

}  // namespace

bool InstallApplicationIcon(const std::string& name)
{
    const std::optional<IconFile> icon = ApplicationIconFile(name);
    // The data folder is private as the XDG rules ask; the theme's folders are read by the desktop.
    return icon && g_mkdir_with_parents(icon->dataHome.c_str(), 0700) == 0 &&
           g_mkdir_with_parents(icon->folder.c_str(), 0755) == 0 && WriteFileAtomically(icon->path, icon->png, 0644);
}

bool RemoveApplicationIcon(const std::string& name)
{
    const std::optional<IconFile> icon = ApplicationIconFile(name);
    return icon && (unlink(icon->path.c_str()) == 0 || errno == ENOENT);
}
