// What the hosted browser keeps between runs.
#pragma once

#include "platform/types.h"

// Deletes every cookie the hosted browser keeps; TRUE once they are gone, FALSE when that could not be done.
// Waits for the deletion, which takes a moment, running the message loop meanwhile.
BOOL ClearBrowserCookies();
