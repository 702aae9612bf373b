// Removing the installation and, after the notice, the running executable itself.
#pragma once

#include <string>
#include <vector>

#include "platform/ours/text.h"

// Deletes the settings key, the desktop link, the menu folder's two links and the folder if nothing else is in it,
// the links' icon, and what the hosted browser kept: cookies, pages' storage, caches. Returns what could not be removed
// (paths, or the settings key's name); empty when all went.
std::vector<WString> UninstallClient();
// Has the running executable's file deleted once the process has ended, which it must then do at once. True when
// that is arranged.
bool DeleteSelf();
