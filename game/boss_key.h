// The boss key's registration.
#pragma once

#include "platform/types.h"

// The hotkey control's modifier flags as registration modifiers: Shift, Ctrl and Alt; the extended-key flag
// plays no part.
UINT TranslateHotkeyModifiers(WORD flags);
