#include "platform/linux/shared_web_process.h"

#include <algorithm>
#include <vector>

#include "platform/linux/owned.h"
#include "platform/linux/web_context.h"
#include "platform/ours/sound.h"

namespace {

// WebKit keeps the process running while any view uses it, so any live view will do, whichever came first.
std::vector<WebKitWebView*> g_views;

void Forget(WebKitWebView* view, gpointer)
{
    g_views.erase(std::remove(g_views.begin(), g_views.end(), view), g_views.end());
}

// A related view brings its context with it.
GtkWidget* NewWebView(WebKitUserContentManager* content)
{
    if (!g_views.empty()) {
        return GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", g_views.front(), "user-content-manager",
                                       content, nullptr));
    }
    const GObjectPtr<WebKitWebContext> context(SharedWebContext());
    return GTK_WIDGET(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "user-content-manager", content, nullptr));
}

}  // namespace

GtkWidget* NewWebViewSharingProcess(WebKitUserContentManager* content)
{
    GtkWidget* view = NewWebView(content);
    // Muted before it loads anything, so that no page of a muted client is heard for a moment.
    webkit_web_view_set_is_muted(WEBKIT_WEB_VIEW(view), IsClientSoundMuted());
    g_views.push_back(WEBKIT_WEB_VIEW(view));
    g_signal_connect(view, "destroy", G_CALLBACK(Forget), nullptr);
    return view;
}

const std::vector<WebKitWebView*>& LiveWebViews() { return g_views; }
