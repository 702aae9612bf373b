// The registry's file format: REGEDIT4 text, as Windows' registry editor exports and imports it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/emulator/registry_tree.h"

namespace core {

// The keys and values of a REGEDIT4 file with sections of HKEY_CURRENT_USER only; nullopt for any text that is
// not such a file, so that nothing of a damaged file is taken for the registry, and for one with more sections and
// values than a registry of the client's ever holds (1024).
std::optional<RegistryTree> ParseRegistryFile(std::string_view text);
// The whole tree as a REGEDIT4 file; lines end in CRLF, as on Windows, where the file can be imported.
std::string FormatRegistryFile(const RegistryTree& tree);
// Whether a key or value name fits on one line of the file.
bool IsStorableName(std::string_view name);

}  // namespace core
