// The core's logic tests run on the null driver, with dialog templates of their own.
#pragma once

#include "platform/emulator/null_driver.h"

// An empty popup dialog, shown as it is created.
constexpr UINT kEmptyDialog = 100;

// The driver every core test runs on.
NullDriver& TheNullDriver();
// Handles everything queued, messages first, then paints, as the class library's message loop does.
void PumpQueue();
