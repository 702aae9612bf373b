/*
 * Resolves per-user folders from environment variables, falling back to paths under the home
 * folder. An empty optional means unknown and passes through each step, so callers must test the
 * result. The desktop alone also needs a file, looked up in the config folder found the same way.
 */
#include "platform/linux/xdg_folders.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace {

Folder AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return std::nullopt;
    return std::string(value);
}

Folder Home() { return AbsoluteVariable("HOME"); }

Folder BaseFolder(const char* variable, const char* inHome)
{
    if (Folder value = AbsoluteVariable(variable)) return value;
    if (Folder home = Home()) return *home + "/" + inHome;
    return std::nullopt;
}

void SkipBlanks(std::string_view& text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// Leading blanks are dropped even when the prefix does not match; on a match the text moves past
// it, so calls can be chained.
bool Take(std::string_view& text, std::string_view prefix)
{
    SkipBlanks(text);
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The folder a user-dirs.dirs line `KEY="value"` gives for key. The value is "$HOME" followed by a path, or an
// absolute path, with backslash escapes; anything else names no folder.
Folder ParseUserDir(std::string_view line, std::string_view key)
{
    if (!Take(line, key) || !Take(line, "=") || !Take(line, "\"")) return std::nullopt;
    std::string value;
    std::size_t i = 0;
    for (; i < line.size() && line[i] != '"'; ++i) {
        // The backslash is dropped and the next character kept as it is, so an escaped quote does
        // not end the value.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        value += line[i];
    }
    // Without a closing quote the line is rejected.
    if (i == line.size()) return std::nullopt;
    // With HOME=/home/u, "$HOME/Desk" gives /home/u/Desk, while "$HOMEX/Desk" fails this test and
    // then, not starting with a slash, names no folder.
    if (value.starts_with("$HOME") && (value.size() == 5 || value[5] == '/')) {
        const Folder home = Home();
        return home ? Folder(*home + value.substr(5)) : std::nullopt;
    }
    return value.starts_with('/') ? Folder(value) : std::nullopt;
}

}  // namespace

Folder DataHome() { return BaseFolder("XDG_DATA_HOME", ".local/share"); }

Folder CacheHome() { return BaseFolder("XDG_CACHE_HOME", ".cache"); }

Folder DesktopFolder()
{
    Folder desktop;
    if (const Folder config = BaseFolder("XDG_CONFIG_HOME", ".config")) {
        std::ifstream file(*config + "/user-dirs.dirs");
        // The last valid line wins, as when a shell reads the file.
        for (std::string line; std::getline(file, line);) {
            if (Folder folder = ParseUserDir(line, "XDG_DESKTOP_DIR")) desktop = folder;
        }
    }
    if (desktop) return desktop;
    const Folder home = Home();
    return home ? Folder(*home + "/Desktop") : std::nullopt;
}

Folder ClientFolderIn(const Folder& base) { return base ? Folder(*base + "/orvel-client") : std::nullopt; }
