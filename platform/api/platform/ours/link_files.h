// Ours, not the Windows API: the files the shell's links are saved as on this system.
#pragma once

#include "platform/types.h"

// The extension link files have on this desktop, without its dot.
extern const WCHAR LINK_EXTENSION[];

// Removes what saving links to target put outside the link files themselves; for the uninstallation, once the links
// are gone. TRUE when nothing of it is left.
BOOL RemoveLinkTargetIcon(LPCWSTR target);
