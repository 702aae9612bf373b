#include "platform/linux/web_context.h"

#include <string>

#include "platform/linux/web_extension_copy.h"

namespace {

std::string Join(const char* folder, const char* name) { return std::string(folder) + "/" + name; }

// The folder web processes load the extension from, written out once per process.
const std::string& ExtensionsDirectory()
{
    static const std::string directory = WriteWebExtension();
    return directory;
}

// The context every view shares, and with it one persistent store: cookies, caches and storage. The views own
// it: when the last one goes, WebKit's helper processes end with it, and the next view makes it again on the same
// folders.
WebKitWebContext* g_context = nullptr;

}  // namespace

WebKitWebContext* SharedWebContext()
{
    if (g_context) return WEBKIT_WEB_CONTEXT(g_object_ref(g_context));
    const std::string data = Join(g_get_user_data_dir(), "orvel-client/web");
    const std::string cache = Join(g_get_user_cache_dir(), "orvel-client/web");
    g_mkdir_with_parents(data.c_str(), 0700);
    WebKitWebsiteDataManager* store = webkit_website_data_manager_new("base-data-directory", data.c_str(),
                                                                      "base-cache-directory", cache.c_str(), nullptr);
    g_context = webkit_web_context_new_with_website_data_manager(store);
    g_object_unref(store);
    g_object_add_weak_pointer(G_OBJECT(g_context), reinterpret_cast<gpointer*>(&g_context));
    webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(g_context),
                                                 Join(data.c_str(), "cookies.sqlite").c_str(),
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    const std::string& extensions = ExtensionsDirectory();
    if (extensions.empty()) {
        g_warning("the web extension could not be written out: pages get no window.external");
    } else {
        webkit_web_context_set_web_extensions_directory(g_context, extensions.c_str());
    }
    return g_context;
}
