// Resources compiled into the executable as a GResource bundle: "/orvel/<type>/<id>".
#include "platform/resources.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

#include <map>
#include <string>

#include "platform/linux/icon_object.h"
#include "platform/linux/owned.h"
#include "platform/linux/utf.h"
#include "platform/process.h"

struct ResourceObject {
    // The reference from the lookup is never released, so pointers into the data stay valid.
    GBytes* bytes;
};

// Empty because only its address counts, as a module handle that is not null.
struct ModuleObject {};

namespace {

// A value up to 0xFFFF is an id carried in the pointer, not text to read; null counts as id 0.
bool IsIntResource(LPCWSTR name) { return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF; }

// Resources live as long as the process, as they do in an executable's image.
ResourceObject* Find(const std::string& type, WORD id)
{
    // A map's entries do not move when it grows, so the addresses handed out as HRSRC stay valid.
    // Failed lookups are not stored.
    static std::map<std::pair<std::string, WORD>, ResourceObject> cache;
    const auto key = std::make_pair(type, id);
    if (auto it = cache.find(key); it != cache.end()) return &it->second;
    const std::string path = "/orvel/" + type + "/" + std::to_string(id);
    GBytes* bytes = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes) return nullptr;
    return &cache.emplace(key, ResourceObject{bytes}).first->second;
}

}  // namespace

HMODULE GetModuleHandleW(LPCWSTR moduleName)
{
    if (moduleName) return nullptr;
    static ModuleObject executable;
    return &executable;
}

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    // The name must be an id and the type text: id 7 of type "PNG" is looked up as "/orvel/PNG/7".
    // A null type counts as an id and is refused before ToUtf8 reads it.
    if (!module || !IsIntResource(name) || IsIntResource(type)) return nullptr;
    return Find(ToUtf8(type), static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)));
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    return resource ? static_cast<DWORD>(g_bytes_get_size(resource->bytes)) : 0;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    // The handle is the address of the data itself, which is why LockResource returns it
    // unchanged.
    return resource ? const_cast<void*>(g_bytes_get_data(resource->bytes, nullptr)) : nullptr;
}

LPVOID LockResource(HGLOBAL data) { return data; }

HICON LoadIconW(HMODULE module, LPCWSTR name)
{
    // Each id is decoded once; later calls return the same handle.
    static std::map<WORD, IconObject> icons;
    if (!module || !IsIntResource(name)) return nullptr;
    const WORD id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    if (auto it = icons.find(id); it != icons.end()) return &it->second;
    ResourceObject* resource = Find("ICON", id);
    if (!resource) return nullptr;
    const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(resource->bytes));
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_stream(stream.get(), nullptr, nullptr);
    if (!pixbuf) return nullptr;
    return &icons.emplace(id, IconObject{pixbuf}).first->second;
}
