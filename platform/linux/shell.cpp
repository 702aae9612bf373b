// Opening addresses in the desktop's default browser.
#include "platform/shell.h"

#include <gio/gio.h>

#include <string>

#include "platform/linux/utf.h"

std::intptr_t ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, int)
{
    constexpr std::intptr_t kFileNotFound = 2;
    constexpr std::intptr_t kSuccess = 42;  // anything above 32 means success
    if (!verb || std::u16string(verb) != u"open" || !file) return kFileNotFound;
    const std::string address = ToUtf8(file);
    // Only web addresses are opened; GIO starts the handler by argument vector, never through a shell.
    gchar* scheme = g_uri_parse_scheme(address.c_str());
    const bool web = scheme && (g_str_equal(scheme, "http") || g_str_equal(scheme, "https"));
    g_free(scheme);
    if (!web) return kFileNotFound;
    return g_app_info_launch_default_for_uri(address.c_str(), nullptr, nullptr) ? kSuccess : kFileNotFound;
}
