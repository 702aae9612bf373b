#include "platform/linux/app_identity.h"

#include <gtk/gtk.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/linux/icon_object.h"
#include "platform/ours/text.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/linux/utf.h"
#include "platform/linux/xdg_folders.h"

namespace {

// The running executable's file name: the installed copy keeps it, and its desktop entries' StartupWMClass is it.
std::string ExecutableName() { return ToUtf8(PathFindFileNameW(ExecutablePath().c_str())); }

// As on Windows, where a window without an icon of its own shows the executable's first icon.
HICON FirstIcon()
{
    g_auto(GStrv) names = g_resources_enumerate_children("/orvel/ICON", G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    long first = LONG_MAX;
    for (char** name = names; name && *name; ++name) first = std::min(first, std::strtol(*name, nullptr, 10));
    return first == LONG_MAX ? nullptr : LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(first));
}

// The entry starts this executable with no arguments: the uninstaller's entry starts it with one.
bool StartsExecutable(const std::string& file, const std::string& executable)
{
    g_autoptr(GKeyFile) entry = g_key_file_new();
    if (!g_key_file_load_from_file(entry, file.c_str(), G_KEY_FILE_NONE, nullptr)) return false;
    g_autofree gchar* exec =
        g_key_file_get_string(entry, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
    g_auto(GStrv) argv = nullptr;
    int argc = 0;
    return exec && g_shell_parse_argv(exec, &argc, &argv, nullptr) && argc == 1 && executable == argv[0];
}

// A desktop file id is the entry's path below an applications folder with "/" as "-", without ".desktop".
std::optional<std::string> FindEntryId(const std::string& folder, const std::string& prefix,
                                       const std::string& executable)
{
    g_autoptr(GDir) dir = g_dir_open(folder.c_str(), 0, nullptr);
    if (!dir) return std::nullopt;
    while (const char* name = g_dir_read_name(dir)) {
        const std::string path = folder + "/" + name;
        if (g_file_test(path.c_str(), G_FILE_TEST_IS_DIR)) {
            if (auto id = FindEntryId(path, prefix + name + "-", executable)) return id;
        } else if (g_str_has_suffix(name, ".desktop") && StartsExecutable(path, executable)) {
            const std::string file(name);
            return prefix + file.substr(0, file.size() - sizeof(".desktop") + 1);
        }
    }
    return std::nullopt;
}

void SetUtf8Property(GdkWindow* window, const char* name, const std::string& value)
{
    gdk_property_change(window, gdk_atom_intern(name, FALSE), gdk_atom_intern("UTF8_STRING", FALSE), 8,
                        GDK_PROP_MODE_REPLACE, reinterpret_cast<const guchar*>(value.data()), int(value.size()));
}

// Looked up at each map, since the first start installs the entry only after its first window exists.
void OnMapped(GtkWidget* window, gpointer)
{
    const Folder data = DataHome();
    if (!data) return;
    const auto id = FindEntryId(*data + "/applications", "", ToUtf8(ExecutablePath().c_str()));
    if (!id) return;
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    SetUtf8Property(gdkWindow, "_GTK_APPLICATION_ID", *id);
    SetUtf8Property(gdkWindow, "_KDE_NET_WM_DESKTOP_FILE", *id);
}

}  // namespace

WString ExecutablePath()
{
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

void SetProgramIdentity() { g_set_prgname(ExecutableName().c_str()); }

void SetWindowIdentity()
{
    const std::string name = ExecutableName();
    gdk_set_program_class(name.c_str());
    // The client's name, as the tray tip gives it: the file name up to its first dot.
    g_set_application_name(name.substr(0, name.find('.')).c_str());
    if (HICON icon = FirstIcon()) gtk_window_set_default_icon(icon->pixbuf);
}

void MarkWithDesktopEntry(GtkWidget* window) { g_signal_connect(window, "map", G_CALLBACK(OnMapped), nullptr); }
