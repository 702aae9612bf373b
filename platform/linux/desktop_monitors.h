// The monitors of the X desktop.
#pragma once

#include <vector>

#include "platform/emulator/driver.h"

// The monitors as the X server lists them (RandR 1.5), the primary one first: monitors that `xrandr --setmonitor`
// defines without an output of their own included, which GDK leaves out. The primary monitor's work area leaves out
// the desktop's panels as GDK reads them; another monitor's is the whole of it, as GDK has it too, since the desktop's
// one work area rectangle cannot say which of them its panels lie on.
std::vector<DisplayMonitor> DesktopMonitors();
