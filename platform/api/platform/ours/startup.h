// Ours, not the Windows API: the start of the process, what a system prepares and the class library's start.
#pragma once

// Takes the command line and starts the desktop; to be called once, before any window is made.
void AfxPlatformInit(int argc, char** argv);
// The class library's start: the platform, then the application object. Each system's process entry calls it.
int AfxWinMain(int argc, char** argv);
