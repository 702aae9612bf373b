// Where the installation puts things: the install folder, the installed executable, the special folders and the
// names of the links, all made from the running executable's file name.
#pragma once

#include <string>

#include "platform/types.h"

// path, one separator unless path already ends with one, then name; name alone when path is empty.
std::u16string AppendPath(const std::u16string& path, const std::u16string& name);
std::u16string AppendString(const std::u16string& text, const std::u16string& tail);

// What is at a path: a file, or a folder.
bool IsFile(const std::u16string& path);
bool IsFolder(const std::u16string& path);

// A special folder of the current user (CSIDL_ value); empty when it cannot be resolved.
std::u16string SpecialFolderPath(int folder);
// The local application data folder joined with "OrvelGame"; empty when that folder cannot be resolved.
std::u16string GetInstallFolder();
// The install folder joined with the executable's file name; empty without an install folder.
std::u16string GetInstalledExePath();

// The names the links take from the executable's file name.
struct LinkNames {
    std::u16string link;       // up to the first dot, then the link extension: "client.desktop"
    std::u16string base;       // up to the first dot: the start menu folder's name
    std::u16string uninstall;  // "卸载" followed by the link name
};
LinkNames LinkNamesFor(const std::u16string& exeName);
