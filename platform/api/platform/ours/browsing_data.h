// Ours, not the Windows API: what the hosted browser keeps between runs.
#pragma once

#include <string>
#include <vector>

#include "platform/ours/text.h"
#include "platform/types.h"

// Deletes every cookie the hosted browser keeps; TRUE once they are gone, FALSE when that could not be done.
// Waits for the deletion, which takes a moment, running the message loop meanwhile.
BOOL ClearBrowserCookies();
// Deletes what the hosted browser keeps on disk for this program alone: cookies, pages' storage, caches. For the
// uninstallation, while no page is shown. Returns the paths of what could not be deleted.
std::vector<WString> DeleteBrowserData();
