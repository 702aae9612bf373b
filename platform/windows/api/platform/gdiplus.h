// GDI+, from the real headers.
#pragma once

#include "platform/com.h"

#include <gdiplus.h>
