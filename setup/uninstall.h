// Removing the installation: the running executable is removed only where it is the installed copy.
#pragma once

#include <string>
#include <vector>

#include "platform/ours/text.h"

// Deletes the settings key, the desktop link, the menu folder's two links and the folder if nothing else is in it,
// the links' icon, the entry in the system's list of programs, what the hosted browser kept (cookies, pages'
// storage, caches), and the installed copy of the executable, wherever this executable runs from; the installed copy
// that is running now goes once this process has ended. Returns what
// could not be removed (paths, or keys' names); empty when all went.
std::vector<WString> UninstallClient();
