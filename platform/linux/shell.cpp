// Opening addresses in the desktop's default browser.
#include "platform/shell.h"

#include <gio/gio.h>

#include <string>

#include "platform/linux/owned.h"
#include "platform/linux/utf.h"

namespace {

// The handler GIO knows of, else xdg-open, which also knows the desktop's own settings; both by argument vector.
bool OpenInDefaultBrowser(const std::string& address)
{
    if (g_app_info_launch_default_for_uri(address.c_str(), nullptr, nullptr)) return true;
    gchar* argv[] = {const_cast<gchar*>("xdg-open"), const_cast<gchar*>(address.c_str()), nullptr};
    return g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

std::intptr_t ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, int)
{
    constexpr std::intptr_t kFileNotFound = 2;
    constexpr std::intptr_t kSuccess = 42;  // anything above 32 means success
    if (!verb || std::u16string(verb) != u"open" || !file) return kFileNotFound;
    const std::string address = ToUtf8(file);
    // Only web addresses are opened; GIO starts the handler by argument vector, never through a shell.
    const GCharPtr scheme(g_uri_parse_scheme(address.c_str()));
    const bool web = scheme && (g_str_equal(scheme.get(), "http") || g_str_equal(scheme.get(), "https"));
    if (!web) return kFileNotFound;
    return OpenInDefaultBrowser(address) ? kSuccess : kFileNotFound;
}
