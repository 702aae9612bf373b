// The program's identity on the desktop: the window class that taskbars group its windows by and that the desktop
// entries the installation writes name, and the name and icon every window carries.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "platform/ours/text.h"

// The name the desktop lists a window without text by: Windows shows such a window by its icon alone, task
// switchers and taskbars here need a name.
inline constexpr char kProductName[] = "奥维尔";

// The running executable's full path.
WString ExecutablePath();
// Before GTK starts: the program name, which becomes the instance part of every window's class.
void SetProgramIdentity();
// Once GTK runs: the class part, the application's name and the default icon of every window.
void SetWindowIdentity();
// Marks the window, whenever it is mapped, with the id of the menu entry that starts this executable, if the
// installation wrote one: taskbars that match windows by desktop file then show the entry's name and icon.
void MarkWithDesktopEntry(GtkWidget* window);
