// The core's tests on Linux run on the emulator's null driver, with dialog templates of their own.
#pragma once

#include "platform/emulator/null_driver.h"
#include "tests/core/test_desktop.h"

// The driver every core test runs on.
NullDriver& TheNullDriver();
