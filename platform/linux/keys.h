// Keys as the client knows them: Windows virtual-key codes for GDK key events, and back.
#pragma once

#include <gdk/gdk.h>

#include "platform/emulator/driver.h"

// A GDK key event as the core takes it; virtual key 0 for keys the platform does not translate.
core::KeyInput KeyInputOf(const GdkEventKey* event);
// The GDK key value (an X keysym) of a virtual key's place on the keyboard; 0 for keys the platform does not know.
guint KeyvalOf(WPARAM virtualKey);
// The mouse buttons a GDK event's state holds, as the MK_ flags of mouse messages.
WPARAM MouseKeyState(guint state);
