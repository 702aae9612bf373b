// The system's basic types and macros, from the real headers.
#pragma once

#include "platform/windows.h"
