// Folders only their user may enter.
#pragma once

#include <string>

// Makes path a real folder of this user with mode 0700: made so when missing, tightened when it is wider. Its
// parent must exist. False when path is something else, belongs to someone else, or cannot be made private.
bool MakePrivateFolder(const std::string& path);
