// HKEY_CURRENT_USER on the registry file. A handle holds only its key's path: every call reads the file again.
#include "platform/registry.h"

#include <glib.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/emulator/registry_file.h"
#include "platform/linux/owned.h"
#include "platform/linux/registry_store.h"

struct RegistryKeyObject {
    std::string path;
};

namespace {

// Handles given out and not closed yet, so that a stale or foreign handle is an error rather than a crash.
std::mutex g_handlesMutex;
std::unordered_set<HKEY> g_handles;

// The path a handle stands for; nullopt for a handle that is not open.
std::optional<std::string> PathOf(HKEY key)
{
    if (key == HKEY_CURRENT_USER) return std::string();
    const std::lock_guard lock(g_handlesMutex);
    if (!g_handles.contains(key)) return std::nullopt;
    return key->path;
}

HKEY NewHandle(std::string path)
{
    const auto key = new RegistryKeyObject{std::move(path)};
    const std::lock_guard lock(g_handlesMutex);
    g_handles.insert(key);
    return key;
}

// A name as the file holds it, in UTF-8; nullopt for text that is not UTF-16 or does not fit on a line.
std::optional<std::string> NameOf(LPCWSTR name)
{
    if (!name) return std::string();
    const GCharPtr utf8(g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(name), -1, nullptr, nullptr, nullptr));
    if (!utf8) return std::nullopt;
    std::string result = utf8.get();
    if (!core::IsStorableName(result)) return std::nullopt;
    return result;
}

// The path of subKey below the key at base; base itself for no subKey. Names between backslashes are never empty.
std::optional<std::string> SubkeyPath(const std::string& base, LPCWSTR subKey)
{
    const auto sub = NameOf(subKey);
    if (!sub) return std::nullopt;
    if (sub->empty()) return base;
    if (sub->front() == '\\' || sub->back() == '\\' || sub->find("\\\\") != std::string::npos) return std::nullopt;
    return base.empty() ? *sub : base + "\\" + *sub;
}

LONG CopyValue(const core::RegistryValue& value, DWORD* type, BYTE* data, DWORD* size)
{
    const auto needed = static_cast<DWORD>(value.data.size());
    if (type) *type = value.type;
    if (data && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (data) std::ranges::copy(value.data, data);
    if (size) *size = needed;
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, HKEY* result)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto base = PathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    const auto path = SubkeyPath(*base, subKey);
    if (!path) return ERROR_INVALID_PARAMETER;
    const core::RegistryTree tree = ReadRegistry();
    if (!tree.Find(*base)) return ERROR_KEY_DELETED;
    if (!tree.Find(*path)) return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(*path);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, HKEY* result,
                     DWORD* disposition)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto base = PathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    const auto path = SubkeyPath(*base, subKey);
    if (!path) return ERROR_INVALID_PARAMETER;
    bool created = false;
    const LONG status = UpdateRegistry([&](core::RegistryTree& tree) {
        if (!tree.Find(*base)) return ERROR_KEY_DELETED;
        created = tree.Create(*path);
        return ERROR_SUCCESS;
    });
    if (status != ERROR_SUCCESS) return status;
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(*path);
    return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size)
{
    if (data && !size) return ERROR_INVALID_PARAMETER;
    const auto path = PathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    const core::RegistryTree tree = ReadRegistry();
    const core::RegistryKey* stored = tree.Find(*path);
    if (!stored) return ERROR_KEY_DELETED;
    const auto name = NameOf(valueName);
    const core::RegistryValue* value = name ? core::FindValue(*stored, *name) : nullptr;
    if (!value) return ERROR_FILE_NOT_FOUND;
    return CopyValue(*value, type, data, size);
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    if (!data && size) return ERROR_INVALID_PARAMETER;
    const auto path = PathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    const auto name = NameOf(valueName);
    if (!name) return ERROR_INVALID_PARAMETER;
    const std::vector<BYTE> bytes(data, data + size);
    return UpdateRegistry([&](core::RegistryTree& tree) {
        core::RegistryKey* stored = tree.Find(*path);
        if (!stored) return ERROR_KEY_DELETED;
        core::SetValue(*stored, *name, type, bytes);
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey)
{
    const auto base = PathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    const auto path = SubkeyPath(*base, subKey);
    // A key deletes its subkeys by name; deleting itself or the root this way is not allowed.
    if (!path || *path == *base) return ERROR_INVALID_PARAMETER;
    return UpdateRegistry([&](core::RegistryTree& tree) {
        if (!tree.Find(*base)) return ERROR_KEY_DELETED;
        if (!tree.Find(*path)) return ERROR_FILE_NOT_FOUND;
        if (tree.HasSubkeys(*path)) return ERROR_ACCESS_DENIED;
        tree.Remove(*path);
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY key)
{
    if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    {
        const std::lock_guard lock(g_handlesMutex);
        if (g_handles.erase(key) == 0) return ERROR_INVALID_HANDLE;
    }
    delete key;
    return ERROR_SUCCESS;
}
