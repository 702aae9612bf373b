/*
 * Keeps the keys in one flat list, where a key's place in the hierarchy shows only in its path,
 * and lookups scan that list with ASCII case folded. Create appends missing parents ahead of the
 * key itself. Remove erases one entry and leaves those below it, so a caller that wants no orphans
 * asks HasSubkeys first.
 */
#include "platform/emulator/registry_tree.h"

#include <algorithm>
#include <utility>

namespace core {

namespace {

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBelow(std::string_view path, std::string_view parent)
{
    if (parent.empty()) return !path.empty();
    // The backslash test keeps "AppData" from counting as a subkey of "App".
    return path.size() > parent.size() && path[parent.size()] == '\\' &&
           SameName(path.substr(0, parent.size()), parent);
}

}  // namespace

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// The single initial entry has an empty path: it is the root.
RegistryTree::RegistryTree() : keys_(1) {}

const RegistryKey* RegistryTree::Find(std::string_view path) const
{
    auto it = std::ranges::find_if(keys_, [path](const RegistryKey& key) { return SameName(key.path, path); });
    return it == keys_.end() ? nullptr : &*it;
}

RegistryKey* RegistryTree::Find(std::string_view path)
{
    return const_cast<RegistryKey*>(std::as_const(*this).Find(path));
}

// Parents first, so that the file lists them before their subkeys. A new key takes the spelling of the keys above it
// that are there already, so that every path names a key one way and the file reads back to the same keys.
bool RegistryTree::Create(std::string_view path)
{
    if (Find(path)) return false;
    std::string spelled;
    for (size_t done = 0, end = path.find('\\');; done = end, end = path.find('\\', end + 1)) {
        // From the second turn on, the piece begins with its backslash. With "a" already present,
        // "A\B" yields "A", respelled as "a", and then "a\B".
        spelled += path.substr(done, end - done);
        if (const RegistryKey* existing = Find(spelled)) {
            spelled = existing->path;
        } else {
            // This can move the whole list, so pointers from earlier Find calls must not be used
            // afterwards.
            keys_.push_back({spelled, {}});
        }
        if (end == std::string_view::npos) return true;
    }
}

bool RegistryTree::HasSubkeys(std::string_view path) const
{
    return std::ranges::any_of(keys_, [path](const RegistryKey& key) { return IsBelow(key.path, path); });
}

void RegistryTree::Remove(std::string_view path)
{
    if (path.empty()) return;
    std::erase_if(keys_, [path](const RegistryKey& key) { return SameName(key.path, path); });
}

const RegistryValue* FindValue(const RegistryKey& key, std::string_view name)
{
    auto it = std::ranges::find_if(key.values, [name](const RegistryValue& v) { return SameName(v.name, name); });
    return it == key.values.end() ? nullptr : &*it;
}

void SetValue(RegistryKey& key, std::string_view name, DWORD type, std::vector<BYTE> data)
{
    auto* found = const_cast<RegistryValue*>(FindValue(key, name));
    if (!found) found = &key.values.emplace_back(RegistryValue{std::string(name), type, {}});
    found->type = type;
    found->data = std::move(data);
}

}  // namespace core
