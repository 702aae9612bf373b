// Ours, not the Windows API: what separates the folders of a path on this system.
#pragma once

#include "platform/types.h"

extern const WCHAR PATH_SEPARATOR;
