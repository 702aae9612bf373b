/*
 * Drives a WebKit view from a test and turns its asynchronous answers into blocking calls.
 * Scripts, page loads and navigations all finish in callbacks, so each wait pumps the main loop
 * through PumpUntil until its condition holds or kPageTimeout passes. The navigation log fills
 * from a signal hook during that pumping, so it must exist before the navigation it is to see.
 */
#include "tests/support/web_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/linux/test_desktop.h"
#include "tests/support/desktop_fixture.h"

WebKitWebView* BrowserView(HWND control) { return test_desktop::BrowserViewOf(control); }

std::string RunScript(WebKitWebView* view, const char* body, GVariant* arguments)
{
    struct Outcome {
        bool done = false;
        std::string json;
    };
    // Shared with the callback, which may still run after a timeout has made this function return.
    auto outcome = std::make_shared<Outcome>();
    webkit_web_view_call_async_javascript_function(
        view, body, -1, arguments, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // Takes over the heap-allocated handle passed as user data, so it is freed on success
            // and error alike.
            std::unique_ptr<std::shared_ptr<Outcome>> outcome(static_cast<std::shared_ptr<Outcome>*>(data));
            GError* error = nullptr;
            JSCValue* value =
                webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
            if (value) {
                // Undefined has no JSON form; the null left here becomes the text "undefined", and
                // g_free accepts null.
                gchar* json = jsc_value_is_undefined(value) ? nullptr : jsc_value_to_json(value, 0);
                (*outcome)->json = json ? json : "undefined";
                g_free(json);
                g_object_unref(value);
            } else {
                (*outcome)->json = std::string("error: ") + error->message;
                g_error_free(error);
            }
            (*outcome)->done = true;
        },
        new std::shared_ptr<Outcome>(outcome));
    // A timeout is a nonfatal failure, and the result is then an empty string.
    EXPECT_TRUE(PumpUntil([&] { return outcome->done; }, kPageTimeout)) << body;
    return outcome->json;
}

::testing::AssertionResult WaitForPage(WebKitWebView* view, const char* title)
{
    // The title can be set while frames still load, so both conditions are needed; g_strcmp0 copes
    // with a null title.
    if (PumpUntil(
            [&] { return g_strcmp0(webkit_web_view_get_title(view), title) == 0 && !webkit_web_view_is_loading(view); },
            kPageTimeout)) {
        return ::testing::AssertionSuccess();
    }
    const char* shown = webkit_web_view_get_title(view);
    const char* address = webkit_web_view_get_uri(view);
    return ::testing::AssertionFailure() << "the view shows \"" << (shown ? shown : "") << "\" at "
                                         << (address ? address : "no address")
                                         << (webkit_web_view_is_loading(view) ? ", still loading" : "");
}

NavigationLog::NavigationLog()
    : signal_(g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW)),
      hook_(g_signal_add_emission_hook(signal_, 0, Record, this, nullptr))
{
}

// The hook holds a raw pointer to this log and must not outlive it.
NavigationLog::~NavigationLog() { g_signal_remove_emission_hook(signal_, hook_); }

bool NavigationLog::WaitFor(const std::string& address) const
{
    // Searches the whole log, so an address recorded earlier succeeds at once.
    return PumpUntil([&] { return std::find(addresses_.begin(), addresses_.end(), address) != addresses_.end(); },
                     kPageTimeout);
}

gboolean NavigationLog::Record(GSignalInvocationHint*, guint count, const GValue* values, gpointer self)
{
    // The values are the view, the decision and its type. Returning TRUE keeps the hook installed,
    // also for decisions skipped here.
    if (count < 3 || g_value_get_enum(&values[2]) != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return TRUE;
    auto* decision = WEBKIT_NAVIGATION_POLICY_DECISION(g_value_get_object(&values[1]));
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
    static_cast<NavigationLog*>(self)->addresses_.push_back(
        webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    return TRUE;
}
