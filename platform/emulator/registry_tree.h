// The keys and values below HKEY_CURRENT_USER, as one snapshot of the registry file holds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace core {

struct RegistryValue {
    std::string name;  // UTF-8; empty for the default value
    DWORD type = 0;
    std::vector<BYTE> data;
};

struct RegistryKey {
    std::string path;  // UTF-8 names joined by backslashes, relative to HKEY_CURRENT_USER; empty for the root
    std::vector<RegistryValue> values;
};

// Names of keys and values compare with ASCII case folded, as on Windows, and keep the spelling they were
// created with. Every key's parents are in the tree before it.
class RegistryTree {
public:
    RegistryTree();

    RegistryKey* Find(std::string_view path);
    const RegistryKey* Find(std::string_view path) const;
    // Adds the key and any missing parents; false when it was there already.
    bool Create(std::string_view path);
    bool HasSubkeys(std::string_view path) const;
    // Removes the key with its values, not its subkeys; the root stays.
    void Remove(std::string_view path);
    const std::vector<RegistryKey>& Keys() const { return keys_; }

private:
    std::vector<RegistryKey> keys_;
};

const RegistryValue* FindValue(const RegistryKey& key, std::string_view name);
// Replaces the value of that name (keeping the name's spelling) or adds it.
void SetValue(RegistryKey& key, std::string_view name, DWORD type, std::vector<BYTE> data);
bool SameName(std::string_view a, std::string_view b);

}  // namespace core
