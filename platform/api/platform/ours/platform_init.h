// Ours, not the Windows API: what the process prepares before the class library runs the application object.
#pragma once

// Prepares the platform without running the application object: the command line and the desktop.
void AfxPlatformInit(int argc, char** argv);
