#include "platform/linux/default_browser.h"

#include <gio/gio.h>

#include "platform/linux/owned.h"

namespace {

bool IsWebAddress(const std::string& address)
{
    const GCharPtr scheme(g_uri_parse_scheme(address.c_str()));
    return scheme && (g_str_equal(scheme.get(), "http") || g_str_equal(scheme.get(), "https"));
}

// The handler GIO knows of, else xdg-open, which also knows the desktop's own settings; both by argument vector,
// never through a shell.
bool Launch(const std::string& address)
{
    if (g_app_info_launch_default_for_uri(address.c_str(), nullptr, nullptr)) return true;
    gchar* argv[] = {const_cast<gchar*>("xdg-open"), const_cast<gchar*>(address.c_str()), nullptr};
    return g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

bool OpenInDefaultBrowser(const std::string& address) { return IsWebAddress(address) && Launch(address); }
