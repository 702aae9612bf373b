// Keys as the client knows them: Windows virtual-key codes for GDK key values.
#pragma once

#include <glib.h>

#include "platform/windows.h"

// The virtual key of a GDK key value; 0 for keys the platform does not translate.
WPARAM VirtualKeyOf(guint keyval);
