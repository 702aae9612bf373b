/*
 * Holds the one current backend as a borrowed pointer that is never null, even before any
 * installation.
 */
#include "platform/emulator/driver.h"

#include "platform/emulator/null_driver.h"

namespace {

NullDriver g_nullDriver;
Driver* g_driver = &g_nullDriver;

}  // namespace

namespace core {

void InstallDriver(Driver* driver) { g_driver = driver ? driver : &g_nullDriver; }
Driver& TheDriver() { return *g_driver; }

}  // namespace core
