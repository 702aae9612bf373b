// The user's folders as the XDG rules name them, read afresh at every call from the environment and from
// user-dirs.dirs. Empty or relative variables count as unset; without HOME, what would lie in it is unknown.
#pragma once

#include <optional>
#include <string>

using Folder = std::optional<std::string>;

// $XDG_DATA_HOME, or ~/.local/share.
Folder DataHome();
// $XDG_CACHE_HOME, or ~/.cache.
Folder CacheHome();
// The desktop folder the user chose in user-dirs.dirs, or ~/Desktop.
Folder DesktopFolder();
// base/orvel-client: the client's own folder in a data or cache home.
Folder ClientFolderIn(const Folder& base);
