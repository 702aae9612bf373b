// The component object model and automation types, from the real headers.
#pragma once

#include "platform/windows.h"

#include <objbase.h>
#include <oleauto.h>
