// Our declarations of the system's API, as the client sees them here.
#pragma once

#include "platform/browser.h"
#include "platform/com.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/gdiplus.h"
#include "platform/hotkey.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/shell_folders.h"
#include "platform/shell_link.h"
#include "platform/stream.h"
#include "platform/strings.h"
#include "platform/windows.h"
