// Shell links and creating COM objects, from the real headers.
#pragma once

#include "platform/com.h"

#include <shlobj.h>
#include <shobjidl.h>
