#include "platform/linux/app_identity.h"

#include <gtk/gtk.h>

#include <climits>
#include <string>

#include "platform/linux/icon_object.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/linux/utf.h"

namespace {

// The running executable's file name: the installed copy keeps it, and its desktop entries' StartupWMClass is it.
std::string ExecutableName()
{
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return ToUtf8(PathFindFileNameW(path));
}

// As on Windows, where a window without an icon of its own shows the executable's first icon.
HICON FirstIcon()
{
    g_auto(GStrv) names = g_resources_enumerate_children("/orvel/ICON", G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    long first = LONG_MAX;
    for (char** name = names; name && *name; ++name) first = std::min(first, std::strtol(*name, nullptr, 10));
    return first == LONG_MAX ? nullptr : LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(first));
}

}  // namespace

void SetProgramIdentity() { g_set_prgname(ExecutableName().c_str()); }

void SetWindowIdentity()
{
    const std::string name = ExecutableName();
    gdk_set_program_class(name.c_str());
    // The client's name, as the tray tip gives it: the file name up to its first dot.
    g_set_application_name(name.substr(0, name.find('.')).c_str());
    if (HICON icon = FirstIcon()) gtk_window_set_default_icon(icon->pixbuf);
}
