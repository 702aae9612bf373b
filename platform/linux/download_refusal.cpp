#include "platform/linux/download_refusal.h"

#include <libsoup/soup.h>

#include <string>

#include "platform/linux/default_browser.h"
#include "platform/linux/owned.h"

namespace {

constexpr char kClickedKey[] = "orvel-clicked-address";

// The address of the view's last navigation that the player set off with a click or a key, or empty.
std::string& ClickedAddress(WebKitWebView* view)
{
    auto* clicked = static_cast<std::string*>(g_object_get_data(G_OBJECT(view), kClickedKey));
    if (!clicked) {
        clicked = new std::string;
        g_object_set_data_full(G_OBJECT(view), kClickedKey, clicked,
                               [](gpointer data) { delete static_cast<std::string*>(data); });
    }
    return *clicked;
}

// A refused download goes on to the default browser only when the player asked for that very address; the claim is
// used up either way.
void HandOffIfClicked(WebKitWebView* view, const char* address)
{
    if (!view || !address) return;
    std::string& clicked = ClickedAddress(view);
    if (clicked == address) OpenInDefaultBrowser(address);
    clicked.clear();
}

bool IsAttachment(WebKitURIResponse* response)
{
    SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
    char* disposition = nullptr;
    if (!headers || !soup_message_headers_get_content_disposition(headers, &disposition, nullptr)) return false;
    const GCharPtr owned(disposition);
    return g_ascii_strcasecmp(disposition, "attachment") == 0;
}

// A response no page can show, or one its server marks as a file to save, would become a download.
bool WouldDownload(WebKitResponsePolicyDecision* decision)
{
    return !webkit_response_policy_decision_is_mime_type_supported(decision) ||
           IsAttachment(webkit_response_policy_decision_get_response(decision));
}

gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer)
{
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const bool clicked = webkit_navigation_action_is_user_gesture(action) && address;
        ClickedAddress(view) = clicked ? address : "";
        return FALSE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (!WouldDownload(response)) return FALSE;
    webkit_policy_decision_ignore(decision);
    HandOffIfClicked(view, webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response)));
    return TRUE;
}

// No destination is ever given: the download is already cancelled, and this keeps WebKit from choosing one.
gboolean OnDecideDestination(WebKitDownload* download, gchar*, gpointer)
{
    webkit_download_cancel(download);
    return TRUE;
}

void OnDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer)
{
    g_signal_connect(download, "decide-destination", G_CALLBACK(OnDecideDestination), nullptr);
    webkit_download_cancel(download);
    HandOffIfClicked(webkit_download_get_web_view(download),
                     webkit_uri_request_get_uri(webkit_download_get_request(download)));
}

}  // namespace

void RefuseDownloads(WebKitWebView* view)
{
    g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
}

void RefuseDownloads(WebKitWebContext* context)
{
    g_signal_connect(context, "download-started", G_CALLBACK(OnDownloadStarted), nullptr);
}
