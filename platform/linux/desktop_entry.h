// Desktop entries: the files a freedesktop desktop and its menu start programs from.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct DesktopEntry {
    std::string name;
    // The program and its arguments, as the started process gets them.
    std::vector<std::string> command;
    std::string icon;
    // The WM_CLASS of the program's windows, so that the desktop puts them under this entry.
    std::string windowClass;
};

// The Exec value that starts exactly the command, before the key file's own escaping: arguments with reserved
// characters in double quotes, with ", `, $ and \ escaped inside, and every % doubled.
std::string ExecValue(const std::vector<std::string>& command);

// Writes the entry as a game that starts without a terminal, whole or not at all.
bool WriteDesktopEntry(const std::string& path, const DesktopEntry& entry, mode_t mode);
