// The special folders, from the real headers.
#pragma once

#include "platform/com.h"

#include <shlobj.h>
