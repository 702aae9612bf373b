#include "platform/linux/web_context.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/linux/download_refusal.h"
#include "platform/linux/owned.h"
#include "platform/linux/private_folder.h"
#include "platform/linux/web_extension_copy.h"
#include "platform/linux/xdg_folders.h"

namespace {

// The folder web processes load the extension from, written out once per process.
const std::string& ExtensionsDirectory()
{
    static const std::string directory = WriteWebExtension();
    return directory;
}

// base/orvel-client/web, made private at both levels: pages' storage and cookies are the player's alone.
std::optional<std::string> PrivateWebFolder(const Folder& base)
{
    if (!base || g_mkdir_with_parents(base->c_str(), 0700) != 0) return std::nullopt;
    const std::string client = *ClientFolderIn(base);
    const std::string web = client + "/web";
    if (!MakePrivateFolder(client) || !MakePrivateFolder(web)) return std::nullopt;
    return web;
}

// The store the views share: persistent in the user's private folders, or nothing on disk at all when they cannot
// be had. An earlier version let WebKit keep its network cache there, with the session addresses of the pages it
// held; it goes before WebKit starts.
WebKitWebsiteDataManager* NewStore()
{
    const std::optional<std::string> data = PrivateWebFolder(DataHome());
    const std::optional<std::string> cache = PrivateWebFolder(CacheHome());
    if (!data || !cache) return webkit_website_data_manager_new_ephemeral();
    std::error_code ignored;
    std::filesystem::remove_all(*cache + "/WebKitCache", ignored);
    return webkit_website_data_manager_new("base-data-directory", data->c_str(), "base-cache-directory", cache->c_str(),
                                           nullptr);
}

// The context every view shares, and with it one store: cookies, caches and storage. The views own it: when the
// last one goes, WebKit's helper processes end with it, and the next view makes it again on the same folders.
WebKitWebContext* g_context = nullptr;

}  // namespace

WebKitWebContext* SharedWebContext()
{
    if (g_context) return WEBKIT_WEB_CONTEXT(g_object_ref(g_context));
    const GObjectPtr<WebKitWebsiteDataManager> store(NewStore());
    g_context = webkit_web_context_new_with_website_data_manager(store.get());
    g_object_add_weak_pointer(G_OBJECT(g_context), reinterpret_cast<gpointer*>(&g_context));
    // WebKit's network cache writes what it keeps to disk, addresses and all, whatever the pages' headers say. This
    // cache model is the one way to keep it off disk: pages are cached in memory while they are shown, no longer.
    webkit_web_context_set_cache_model(g_context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    RefuseDownloads(g_context);
    if (!webkit_website_data_manager_is_ephemeral(store.get())) {
        const std::string cookies =
            std::string(webkit_website_data_manager_get_base_data_directory(store.get())) + "/cookies.sqlite";
        webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(g_context), cookies.c_str(),
                                                     WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    }
    const std::string& extensions = ExtensionsDirectory();
    if (extensions.empty()) {
        g_warning("the web extension could not be written out: pages get no window.external");
    } else {
        webkit_web_context_set_web_extensions_directory(g_context, extensions.c_str());
    }
    return g_context;
}
