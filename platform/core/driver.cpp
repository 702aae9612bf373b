/*
 * Holds the backend's driver, which must be installed before TheDriver is called.
 */
#include "platform/core/driver.h"

namespace {
Driver* g_driver = nullptr;
}

namespace core {

void InstallDriver(Driver* driver) { g_driver = driver; }
Driver& TheDriver() { return *g_driver; }

}  // namespace core
