#include "platform/linux/desktop_entry.h"

#include <glib.h>

#include <string_view>

#include "platform/linux/atomic_file.h"

namespace {

// Characters that may only appear in a quoted argument of an Exec value.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Characters that need a backslash inside the quotes.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string QuoteArgument(std::string_view argument)
{
    const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
    std::string value = quote ? "\"" : "";
    for (const char c : argument) {
        if (quote && kEscapedInQuotes.find(c) != std::string_view::npos) value += '\\';
        // A single % would start a field code.
        if (c == '%') value += '%';
        value += c;
    }
    if (quote) value += '"';
    return value;
}

}  // namespace

std::string ExecValue(const std::vector<std::string>& command)
{
    std::string value;
    for (const std::string& argument : command) {
        if (!value.empty()) value += ' ';
        value += QuoteArgument(argument);
    }
    return value;
}

bool WriteDesktopEntry(const std::string& path, const DesktopEntry& entry, mode_t mode)
{
    g_autoptr(GKeyFile) file = g_key_file_new();
    const char* group = G_KEY_FILE_DESKTOP_GROUP;
    // The key file escapes each value for its own format: backslashes doubled, line breaks as \n.
    g_key_file_set_string(file, group, G_KEY_FILE_DESKTOP_KEY_TYPE, G_KEY_FILE_DESKTOP_TYPE_APPLICATION);
    g_key_file_set_string(file, group, G_KEY_FILE_DESKTOP_KEY_VERSION, "1.0");
    g_key_file_set_string(file, group, G_KEY_FILE_DESKTOP_KEY_NAME, entry.name.c_str());
    g_key_file_set_string(file, group, G_KEY_FILE_DESKTOP_KEY_EXEC, ExecValue(entry.command).c_str());
    g_key_file_set_string(file, group, G_KEY_FILE_DESKTOP_KEY_ICON, entry.icon.c_str());
    g_key_file_set_string(file, group, G_KEY_FILE_DESKTOP_KEY_CATEGORIES, "Game;");
    g_key_file_set_boolean(file, group, G_KEY_FILE_DESKTOP_KEY_TERMINAL, FALSE);
    g_key_file_set_string(file, group, G_KEY_FILE_DESKTOP_KEY_STARTUP_WM_CLASS, entry.windowClass.c_str());
    gsize length = 0;
    g_autofree gchar* data = g_key_file_to_data(file, &length, nullptr);
    return data && WriteFileAtomically(path, std::string_view(data, length), mode);
}
