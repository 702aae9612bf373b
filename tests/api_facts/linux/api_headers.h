// Our declarations of the system's API, as the client sees them here.
#pragma once

#include "platform/browser.h"
#include "platform/gdi.h"
#include "platform/shell.h"
#include "platform/windows.h"
