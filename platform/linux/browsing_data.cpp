// Cookie clearing on the shared web context's website data manager, and the store's folders removed for good.
#include "platform/ours/browsing_data.h"

#include <filesystem>

#include "platform/emulator/message_queue.h"
#include "platform/linux/owned.h"
#include "platform/linux/utf.h"
#include "platform/linux/web_context.h"
#include "platform/linux/xdg_folders.h"
#include "platform/ours/text.h"

namespace {

// A data manager that stops answering must not hang the player's window.
constexpr guint kClearTimeoutMs = 10000;

// One clearing in flight. Given up after the timeout, it is freed by its late callback instead.
struct Clearing {
    bool done = false;
    bool cleared = false;
    bool timedOut = false;
    bool abandoned = false;
};

void OnCleared(GObject* manager, GAsyncResult* result, gpointer data)
{
    auto* clearing = static_cast<Clearing*>(data);
    const bool cleared =
        webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(manager), result, nullptr);
    if (clearing->abandoned) {
        delete clearing;
        return;
    }
    clearing->cleared = cleared;
    clearing->done = true;
}

gboolean OnTimeout(gpointer data)
{
    static_cast<Clearing*>(data)->timedOut = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

BOOL ClearBrowserCookies()
{
    const GObjectPtr<WebKitWebContext> context(SharedWebContext());
    auto* clearing = new Clearing;
    webkit_website_data_manager_clear(webkit_web_context_get_website_data_manager(context.get()),
                                      WEBKIT_WEBSITE_DATA_COOKIES, 0, nullptr, OnCleared, clearing);
    const guint timer = g_timeout_add(kClearTimeoutMs, OnTimeout, clearing);
    core::RunLoopUntil([clearing] { return clearing->done || clearing->timedOut; });
    if (!clearing->timedOut) g_source_remove(timer);
    const BOOL cleared = clearing->done && clearing->cleared;
    if (clearing->done) {
        delete clearing;
    } else {
        clearing->abandoned = true;
    }
    return cleared;
}

// The client's folders in the data and cache homes hold nothing but the web store and the web extension's copy.
std::vector<WString> DeleteBrowserData()
{
    std::vector<WString> left;
    for (const Folder& folder : {ClientFolderIn(DataHome()), ClientFolderIn(CacheHome())}) {
        if (!folder) continue;
        std::error_code error;
        std::filesystem::remove_all(*folder, error);
        if (std::filesystem::symlink_status(*folder, error).type() != std::filesystem::file_type::not_found) {
            left.push_back(ToUtf16(*folder));
        }
    }
    return left;
}
