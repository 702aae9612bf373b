// The floor the client is measured against: a GTK window with one WebKitGTK view on a page, and nothing else but
// the client's choice of where pages are painted, so that the two paint alike.
// usage: bare_view URL [--second related|unrelated]
// With --second, an address the page navigates to that carries "isclient" opens in a second, screen-sized window
// instead, as the client's hand-off does: its view related to the first (one web process) or not (a process of its
// own).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>

#include "platform/linux/page_painting.h"

namespace {

enum class Second { None, Related, Unrelated };
Second g_second = Second::None;
bool g_handedOff = false;

void ShowInWindow(GtkWidget* view, int width, int height)
{
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
}

gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer)
{
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION || g_second == Second::None || g_handedOff) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!std::strstr(uri, "isclient")) return FALSE;
    g_handedOff = true;
    webkit_policy_decision_ignore(decision);
    GtkWidget* second =
        g_second == Second::Related ? webkit_web_view_new_with_related_view(view) : webkit_web_view_new();
    ShowInWindow(second, 1920, 1040);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(second), uri);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    ChoosePagePainting();
    gtk_init(&argc, &argv);
    if (argc < 2) {
        g_printerr("usage: bare_view URL [--second related|unrelated]\n");
        return 2;
    }
    if (argc >= 4 && std::strcmp(argv[2], "--second") == 0) {
        g_second = std::strcmp(argv[3], "related") == 0 ? Second::Related : Second::Unrelated;
    }
    GtkWidget* view = webkit_web_view_new();
    g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), argv[1]);
    ShowInWindow(view, 625, 355);
    gtk_main();
    return 0;
}
