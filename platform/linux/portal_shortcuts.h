// System-wide hotkeys in a Wayland session: shortcuts bound through the desktop's GlobalShortcuts portal, each in a
// session of its own, whose activations come back as the presses of the combination.
#pragma once

#include "platform/emulator/driver.h"

// Binds the combination (MOD_ flags and a virtual key) as the preferred trigger of a shortcut; the desktop may let
// the player confirm or change it, and the call waits for that. Unsupported when the session bus or the portal is
// not there, Declined when the desktop or the player turned it down.
HotKeyGrab BindPortalShortcut(UINT modifiers, UINT virtualKey);
void ReleasePortalShortcut(UINT modifiers, UINT virtualKey);
