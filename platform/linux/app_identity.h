// The program's identity on the desktop: the window class that taskbars group its windows by and that the desktop
// entries the installation writes name, and the name and icon every window carries.
#pragma once

// Before GTK starts: the program name, which becomes the instance part of every window's class.
void SetProgramIdentity();
// Once GTK runs: the class part, the application's name and the default icon of every window.
void SetWindowIdentity();
