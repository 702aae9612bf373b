// Ours, not the Windows API: what a system prepares before the application object runs.
#pragma once

// Takes the command line and starts the desktop; to be called once, before any window is made.
void AfxPlatformInit(int argc, char** argv);
