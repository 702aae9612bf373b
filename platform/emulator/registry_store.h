// The registry file on disk: $XDG_CONFIG_HOME/orvel-client/registry.reg. Nothing of it is kept between calls, so
// that every running copy of the client sees what the others wrote.
#pragma once

#include <functional>

#include "platform/emulator/registry_tree.h"
#include "platform/registry.h"

// The registry as its file holds it now; a missing or unreadable file holds no keys.
core::RegistryTree ReadRegistry();
// Under the lock all copies of the client share: reads the file, lets change alter the tree and, when change
// succeeds and altered something, replaces the file with the result in one step. Returns change's result, or
// ERROR_WRITE_FAULT when the file could not be replaced or the result would be too large to read back.
LONG UpdateRegistry(const std::function<LONG(core::RegistryTree&)>& change);
