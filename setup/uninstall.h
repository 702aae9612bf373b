// Removing the installation and, after the notice, the running executable itself.
#pragma once

#include <string>
#include <vector>

#include "platform/ours/text.h"

// Deletes the settings key, the desktop link, the menu folder's two links and the folder if nothing else is in it,
// the links' icon, and what the hosted browser kept: cookies, pages' storage, caches. Returns what could not be removed
// (paths, or the settings key's name); empty when all went.
std::vector<WString> UninstallClient();
// Deletes the running executable's file; the process runs on until it ends. True when the file is gone.
bool DeleteSelf();
