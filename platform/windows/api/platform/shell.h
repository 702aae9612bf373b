// The shell: opening addresses and the tray icon, from the real headers.
#pragma once

#include "platform/com.h"

#include <shellapi.h>
