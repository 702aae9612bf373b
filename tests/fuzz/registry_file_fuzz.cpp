// Settings files as anything could leave them. Whatever reads as a registry file is written out and read back to
// the very same keys and values, and writing it again gives the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/emulator/registry_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool SameValues(const core::RegistryKey& a, const core::RegistryKey& b)
{
    if (a.path != b.path || a.values.size() != b.values.size()) return false;
    for (size_t i = 0; i < a.values.size(); ++i) {
        const core::RegistryValue& x = a.values[i];
        const core::RegistryValue& y = b.values[i];
        if (x.name != y.name || x.type != y.type || x.data != y.data) return false;
    }
    return true;
}

bool SameTree(const core::RegistryTree& a, const core::RegistryTree& b)
{
    if (a.Keys().size() != b.Keys().size()) return false;
    for (const core::RegistryKey& key : a.Keys()) {
        const core::RegistryKey* other = b.Find(key.path);
        if (!other || !SameValues(key, *other)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto tree = core::ParseRegistryFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tree) return 0;
    const std::string written = core::FormatRegistryFile(*tree);
    const auto reread = core::ParseRegistryFile(written);
    Require(reread.has_value(), "a written file reads back");
    Require(SameTree(*tree, *reread), "a written file reads back to the same keys and values");
    Require(core::FormatRegistryFile(*reread) == written, "writing what was read back gives the same text");
    return 0;
}
