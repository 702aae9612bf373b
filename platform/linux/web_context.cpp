#include "platform/linux/web_context.h"

#include <string>

namespace {

std::string Join(const char* folder, const char* name) { return std::string(folder) + "/" + name; }

// Web processes load the extension from web-extensions/ beside the executable.
std::string ExtensionsDirectory()
{
    gchar* executable = g_file_read_link("/proc/self/exe", nullptr);
    if (!executable) return {};
    gchar* folder = g_path_get_dirname(executable);
    std::string directory = Join(folder, "web-extensions");
    g_free(folder);
    g_free(executable);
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
    const std::string extensions = ExtensionsDirectory();
    if (!g_file_test(extensions.c_str(), G_FILE_TEST_IS_DIR)) {
        g_warning("no web extensions in %s: pages get no window.external", extensions.c_str());
    }
    webkit_web_context_set_web_extensions_directory(g_context, extensions.c_str());
    return g_context;
}
