// The desktop lists installed programs by their menu entries, which the installation makes as links: there is no
// list of its own to enter.
#include "platform/ours/installed_apps.h"

BOOL RegisterInstalledApp(LPCWSTR installedPath) { return installedPath != nullptr; }

std::vector<WString> UnregisterInstalledApp() { return {}; }
