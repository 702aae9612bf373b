// System-wide hotkeys on X11: passive key grabs on the root window.
#pragma once

#include "platform/types.h"

// Grabs the combination (MOD_ flags and a virtual key) with Caps Lock and Num Lock in every state; false, holding
// nothing, when the key is not on the keyboard or another X client already grabbed one of them.
bool GrabRootKey(UINT modifiers, UINT virtualKey);
void UngrabRootKey(UINT modifiers, UINT virtualKey);
