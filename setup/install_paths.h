// Where the installation puts things: the install folder, the installed executable, the special folders and the
// names of the links. The installed copy has the product's own name whatever the running file is called, so that
// every copy the player downloads, renamed or not, installs as the one client its settings belong to.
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
// The product's file name, which the installed copy, its links and its menu folder bear.
inline constexpr WCHAR kProductFileName[] = TEXT("orvel-client");
// The installed copy's file name: the product's name as an executable of this system.
WString InstalledExeName();
// The install folder joined with the installed copy's file name; empty without an install folder or when that
// path would not fit in MAX_PATH units with its terminator.
WString GetInstalledExePath();

// The names the links take from the executable's file name.
struct LinkNames {
    WString link;       // up to the first dot, then the link extension: "client.desktop"
    WString base;       // up to the first dot: the start menu folder's name
    WString uninstall;  // "卸载" followed by the link name
};
LinkNames LinkNamesFor(const WString& exeName);
