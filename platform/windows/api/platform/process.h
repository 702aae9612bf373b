// The running process and path names, from the real headers.
#pragma once

#include "platform/windows.h"

#include <shlwapi.h>
