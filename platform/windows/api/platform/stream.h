// Global memory and COM streams, from the real headers.
#pragma once

#include "platform/com.h"
