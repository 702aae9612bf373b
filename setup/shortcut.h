// Link files that start the installed client.
#pragma once

#include "platform/types.h"

// Saves a link to target named linkName in folder, with arguments (may be null); true when the file was saved.
bool CreateShortcut(LPCWSTR target, LPCWSTR folder, LPCWSTR linkName, LPCWSTR arguments);
