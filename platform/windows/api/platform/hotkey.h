// The hotkey control and system-wide hotkeys, from the real headers.
#pragma once

#include "platform/windows.h"
