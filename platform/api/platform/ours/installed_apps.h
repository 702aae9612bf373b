// Ours, not the Windows API: the system's list of installed programs, where the player finds the client to uninstall.
#pragma once

#include <vector>

#include "platform/ours/text.h"
#include "platform/types.h"

// Enters the installed executable at installedPath in the list, or puts its entry right; TRUE when it is there.
BOOL RegisterInstalledApp(LPCWSTR installedPath);
// Takes the entry out of the list; returns the entry's name when it could not, nothing when none is left.
std::vector<WString> UnregisterInstalledApp();
