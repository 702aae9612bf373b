// A page's request for a window of its own (a link with a target, a script's window.open, Shift+click): the
// browser never opens one.
#pragma once

#include "platform/browser.h"

// Cancels the window. A web address the player clicked or keyed for goes to the default browser, as the site
// buttons' pages do; a script's window with no player behind it is dropped, and a session address never leaves
// the client.
void SendNewWindowAway(VARIANT_BOOL* cancel, DWORD flags, const VARIANT* url);
