#include "platform/linux/page_watch.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/linux/arriving_data.h"
#include "platform/linux/bad_ports.h"
#include "platform/shared/error_page.h"
#include "platform/shared/page_recovery.h"

namespace {

using Clock = PageRecovery::Clock;

// How often a page that is still arriving is looked at again, and how recent its data must be.
constexpr std::chrono::seconds kArrivalCheck{5};

// What the watch remembers of its view. Its timers go with it.
struct Watch {
    explicit Watch(WebKitWebView* v) : view(v) {}
    ~Watch()
    {
        for (guint source : {retry, answer}) {
            if (source) g_source_remove(source);
        }
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    WebKitWebView* view;
    PageRecovery recovery;
    std::string address;    // the last page the view committed to; WebKit forgets it when the process dies
    std::string requested;  // the last page the view set out to load
    std::string refused;    // the page the load now under way set out for, when WebKit will not load it
    guint retry = 0;        // the next attempt, while the error page shows
    guint answer = 0;       // the end of the wait for a site's answer
    bool ownLoad = false;   // the next load to start is the error page
    bool showsError = false;
    bool failed = false;        // the load now under way failed
    bool serverFailed = false;  // the site answered the load now under way with a server error
    bool lostUnseen = false;    // the web process died while nobody saw the view
};

void Cancel(guint& source)
{
    if (source) g_source_remove(source);
    source = 0;
}

// Until a page has been committed there is nothing to reload, so the page asked for is loaded again.
void TryAgain(Watch* watch)
{
    Cancel(watch->retry);
    if (watch->address.empty() && !watch->requested.empty()) {
        webkit_web_view_load_uri(watch->view, watch->requested.c_str());
    } else {
        webkit_web_view_reload(watch->view);
    }
}

// Shows the error page in place of address, and tries again once the wait is over; without a wait, only when the
// player asks.
void ShowTrouble(Watch* watch, PageTrouble trouble, const std::string& address,
                 std::optional<std::chrono::seconds> wait)
{
    Cancel(watch->answer);
    Cancel(watch->retry);
    watch->ownLoad = true;
    const std::string page = ErrorPageHtml(trouble, wait);
    webkit_web_view_load_alternate_html(watch->view, page.c_str(), address.c_str(), address.c_str());
    if (!wait) return;
    watch->retry = g_timeout_add_seconds(
        static_cast<guint>(wait->count()),
        [](gpointer data) {
            auto* watch = static_cast<Watch*>(data);
            watch->retry = 0;
            TryAgain(watch);
            return G_SOURCE_REMOVE;
        },
        watch);
}

// A site that has begun to answer is waited for however slowly its page comes, even before WebKit reports it.
gboolean OnNoAnswer(gpointer data)
{
    auto* watch = static_cast<Watch*>(data);
    watch->answer = 0;
    // While a first page is on its way the view has no address yet: the one it was asked for stands in.
    const char* pending = webkit_web_view_get_uri(watch->view);
    const std::string address = pending && *pending ? pending : watch->requested;
    if (IsArriving(address.c_str(), kArrivalCheck)) {
        watch->answer = g_timeout_add_seconds(static_cast<guint>(kArrivalCheck.count()), OnNoAnswer, watch);
        return G_SOURCE_REMOVE;
    }
    ShowTrouble(watch, PageTrouble::kUnreachable, address, watch->recovery.Failed(Clock::now()));
    return G_SOURCE_REMOVE;
}

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, Watch* watch)
{
    switch (event) {
    case WEBKIT_LOAD_STARTED:
        watch->showsError = watch->ownLoad;
        watch->failed = false;
        watch->serverFailed = false;
        if (watch->ownLoad) {
            watch->ownLoad = false;
            break;
        }
        watch->refused = IsOnBadPort(watch->requested.c_str()) ? watch->requested : std::string();
        // A load of the page itself, by the timer, by the player or by the page, ends the wait.
        Cancel(watch->retry);
        Cancel(watch->answer);
        watch->answer = g_timeout_add_seconds(static_cast<guint>(kAnswerTimeout.count()), OnNoAnswer, watch);
        break;
    case WEBKIT_LOAD_COMMITTED:
        Cancel(watch->answer);
        // In place of an address it refuses, WebKit shows a blank page and reports no failure.
        if (const std::string refused = std::exchange(watch->refused, {});
            !refused.empty() && g_strcmp0(webkit_web_view_get_uri(view), "about:blank") == 0) {
            ShowTrouble(watch, PageTrouble::kRefused, refused, std::nullopt);
            break;
        }
        if (const char* uri = webkit_web_view_get_uri(view)) watch->address = uri;
        break;
    case WEBKIT_LOAD_FINISHED:
        if (!watch->showsError && !watch->failed) watch->recovery.Loaded(Clock::now());
        break;
    default: break;
    }
}

// The address changes as soon as a page is asked for, before its web process has heard of it.
void OnAddressChanged(WebKitWebView* view, GParamSpec*, Watch* watch)
{
    const char* uri = webkit_web_view_get_uri(view);
    if (uri && *uri) watch->requested = uri;
}

// The site's answer to the page itself ends the wait for it. A server error is not shown: the site is in trouble.
gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, Watch* watch)
{
    if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
    Cancel(watch->answer);
    const guint status = webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(response));
    if (status < 500 || status > 599) return FALSE;
    watch->serverFailed = true;
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// Cancellations and the host's refusals are nobody's trouble, but a server error refused here is the site's; an
// address no handler knows stays unvisited.
gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, Watch* watch)
{
    Cancel(watch->answer);
    const bool refusedServerError = watch->serverFailed && error->domain == WEBKIT_POLICY_ERROR;
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        (error->domain == WEBKIT_POLICY_ERROR && !refusedServerError)) {
        return FALSE;
    }
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL)) return TRUE;
    watch->failed = true;
    ShowTrouble(watch, PageTrouble::kUnreachable, uri, watch->recovery.Failed(Clock::now()));
    return TRUE;
}

void Recover(Watch* watch)
{
    const std::optional<std::chrono::seconds> wait = watch->recovery.Crashed(Clock::now());
    const std::string lost = watch->address.empty() ? watch->requested : watch->address;
    if (wait && !lost.empty()) {
        ShowTrouble(watch, PageTrouble::kCrashed, lost, *wait);
    } else {
        TryAgain(watch);
    }
}

// Views share their web process. A view nobody sees (the launcher's, once the game window has taken over) gets
// its page back when it is shown again: loaded now, it would start a second web process beside the one the
// shown views come back in.
void OnWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason, Watch* watch)
{
    Cancel(watch->answer);
    Cancel(watch->retry);
    watch->lostUnseen = !gtk_widget_get_mapped(GTK_WIDGET(view));
    if (!watch->lostUnseen) Recover(watch);
}

void OnMapped(GtkWidget*, Watch* watch)
{
    if (std::exchange(watch->lostUnseen, false)) Recover(watch);
}

}  // namespace

void WatchPage(WebKitWebView* view)
{
    auto* watch = new Watch(view);
    g_object_set_data_full(G_OBJECT(view), "orvel-page-watch", watch,
                           [](gpointer data) { delete static_cast<Watch*>(data); });
    g_signal_connect(view, "notify::uri", G_CALLBACK(OnAddressChanged), watch);
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), watch);
    g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), watch);
    g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), watch);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(OnWebProcessTerminated), watch);
    g_signal_connect(view, "map", G_CALLBACK(OnMapped), watch);
}

// WebKit waits for a web process that has stopped answering as long as it lives, and so would the reload: the
// process is ended instead, and the page comes back in a new one.
void ReloadPage(WebKitWebView* view)
{
    auto* watch = static_cast<Watch*>(g_object_get_data(G_OBJECT(view), "orvel-page-watch"));
    if (!watch) return;
    if (!webkit_web_view_get_is_web_process_responsive(view)) {
        webkit_web_view_terminate_web_process(view);
    } else {
        TryAgain(watch);
    }
}
