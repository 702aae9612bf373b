// The web extension the executable carries, written out for WebKit's web processes, which load extensions only
// from files in a folder. The executable thus needs nothing beside it, wherever it is copied.
#pragma once

#include <string>

// The extension's file name, in the executable and in the folder.
inline constexpr char kWebExtensionFileName[] = "liborvel_web_extension.so";

// Makes sure the user's private folder for this build of the extension holds exactly the carried extension, and
// returns that folder; empty when it cannot. The folder is named after the extension's content, so that different
// builds running at once each load their own.
std::string WriteWebExtension();
