// The web browser control: its dispatch ids and the host UI handler, from the real headers.
#pragma once

#include "platform/com.h"

#include <exdisp.h>
#include <exdispid.h>
#include <mshtmhst.h>
#include <olectl.h>
#include <shobjidl.h>
#include <urlmon.h>
