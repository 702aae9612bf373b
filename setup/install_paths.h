// Where the installation puts things: the install folder, the installed executable, the special folders and the
// names of the links, all made from the running executable's file name.
#pragma once

#include <string>

#include "platform/ours/text.h"
#include "platform/types.h"

// path, one separator unless path already ends with one, then name; name alone when path is empty.
WString AppendPath(const WString& path, const WString& name);
WString AppendString(const WString& text, const WString& tail);

// What is at a path: a file, or a folder.
bool IsFile(const WString& path);
bool IsFolder(const WString& path);

// A special folder of the current user (CSIDL_ value); empty when it cannot be resolved.
WString SpecialFolderPath(int folder);
// The local application data folder joined with "OrvelGame"; empty when that folder cannot be resolved.
WString GetInstallFolder();
// The install folder joined with the executable's file name; empty without an install folder.
WString GetInstalledExePath();

// The names the links take from the executable's file name.
struct LinkNames {
    WString link;       // up to the first dot, then the link extension: "client.desktop"
    WString base;       // up to the first dot: the start menu folder's name
    WString uninstall;  // "卸载" followed by the link name
};
LinkNames LinkNamesFor(const WString& exeName);
