// The executable's application icon in the user's icon theme, where desktop entries find it by name.
#pragma once

#include <string>

// Writes the icon as $XDG_DATA_HOME/icons/hicolor/<W>x<H>/apps/<name>.png, whole or not at all; false when the
// executable carries no application icon or the file cannot be written.
bool InstallApplicationIcon(const std::string& name);
// Removes that file; true when it is gone, also when it was never there.
bool RemoveApplicationIcon(const std::string& name);
