/*
 * Puts the extension bundled in the executable on disk. The bundled bytes are hashed to name a
 * folder under the user's cache, the levels from the client's folder down are made private, and
 * the file is written only if the one there differs. A failure at any step yields an empty path.
 */
#include "platform/linux/web_extension_copy.h"

#include <gio/gio.h>

#include <string_view>

#include "platform/linux/atomic_file.h"
#include "platform/linux/private_folder.h"
#include "platform/linux/xdg_folders.h"

// The bundle CMake makes from the built extension.
extern "C" GResource* orvel_web_extension_get_resource();

namespace {

std::string_view View(GBytes* bytes)
{
    gsize size = 0;
    const void* data = g_bytes_get_data(bytes, &size);
    // Borrows the memory of the GBytes, so it must not outlive them.
    return {static_cast<const char*>(data), size};
}

bool HoldsExactly(const std::string& path, std::string_view expected)
{
    g_autofree gchar* contents = nullptr;
    gsize length = 0;
    return g_file_get_contents(path.c_str(), &contents, &length, nullptr) &&
           std::string_view(contents, length) == expected;
}

}  // namespace

std::string WriteWebExtension()
{
    const std::string name = std::string("/orvel/web-extension/") + kWebExtensionFileName;
    g_autoptr(GBytes) bytes =
        g_resource_lookup_data(orvel_web_extension_get_resource(), name.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes) return {};
    g_autofree gchar* hash = g_compute_checksum_for_bytes(G_CHECKSUM_SHA256, bytes);
    const Folder cache = CacheHome();
    if (!cache || g_mkdir_with_parents(cache->c_str(), 0700) != 0) return {};
    const std::string client = *ClientFolderIn(cache);
    const std::string builds = client + "/web-extensions";
    // 16 hex digits keep the first 64 bits of the SHA-256.
    const std::string folder = builds + "/" + std::string(hash).substr(0, 16);
    // Web processes run whatever library lies in the folder, so nobody else may reach it.
    for (const std::string& level : {client, builds, folder}) {
        if (!MakePrivateFolder(level)) return {};
    }
    const std::string file = folder + "/" + kWebExtensionFileName;
    // Compares whole contents, not mere presence, so a truncated or altered copy is replaced.
    if (HoldsExactly(file, View(bytes))) return folder;
    return WriteFileAtomically(file, View(bytes), 0600) ? folder : std::string();
}
