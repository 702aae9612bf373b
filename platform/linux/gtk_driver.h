// The desktop backend on GTK 3 and X11.
#pragma once

#include "platform/emulator/driver.h"

// Initialises GTK and installs the backend into the core.
void InstallGtkDriver(int* argc, char*** argv);
