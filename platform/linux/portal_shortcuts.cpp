#include "platform/linux/portal_shortcuts.h"

#include <gio/gio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/hotkey.h"
#include "platform/linux/keys.h"
#include "platform/linux/owned.h"

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kShortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
// The desktop may put the combination before the player: the wait allows for that, yet a portal that never answers
// does not hang the client.
constexpr guint kAnswerWaitMs = 60'000;
// The portal's answer when the interaction ended neither by the player's consent nor by a cancel.
constexpr guint32 kEndedOtherwise = 2;

struct Binding {
    UINT modifiers;
    UINT virtualKey;
    std::string session;
    std::string id;
};
std::vector<Binding> g_bindings;

GDBusConnection* SessionBus()
{
    static GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    return bus;
}

std::string NewToken()
{
    static int next = 1;
    return "orvel" + std::to_string(next++);
}

// Where the portal puts the object of a request or session made with this token: its path names the caller.
std::string PortalObjectPath(const char* kind, const std::string& token)
{
    std::string sender = g_dbus_connection_get_unique_name(SessionBus()) + 1;
    std::ranges::replace(sender, '.', '_');
    return std::string(kPortalPath) + "/" + kind + "/" + sender + "/" + token;
}

// The combination as the portal writes a trigger: "CTRL+ALT+z".
std::string TriggerOf(UINT modifiers, guint keyval)
{
    std::string trigger;
    if (modifiers & MOD_CONTROL) trigger += "CTRL+";
    if (modifiers & MOD_ALT) trigger += "ALT+";
    if (modifiers & MOD_SHIFT) trigger += "SHIFT+";
    return trigger + gdk_keyval_name(keyval);
}

struct Answer {
    bool arrived = false;
    guint32 code = kEndedOtherwise;
    GVariantPtr results;
};

void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                gpointer data)
{
    auto* answer = static_cast<Answer*>(data);
    if (answer->arrived || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})"))) return;
    GVariant* results = nullptr;
    g_variant_get(parameters, "(u@a{sv})", &answer->code, &results);
    answer->results.reset(results);
    answer->arrived = true;
}

gboolean SetFlag(gpointer flag)
{
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_REMOVE;
}

// Calls a portal method that answers through a request object, and waits for that answer on a main context of its
// own, so that none of the client's windows runs meanwhile. False when the portal is not there; a wait that runs
// out counts as an interaction ended otherwise.
bool CallAndWait(const char* method, GVariant* parameters, const std::string& token, Answer& answer)
{
    const GVariantPtr sunk(g_variant_ref_sink(parameters));
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    // Subscribed before the call, so that an answer that comes at once is not missed.
    const guint subscription = g_dbus_connection_signal_subscribe(
        SessionBus(), kPortalName, "org.freedesktop.portal.Request", "Response",
        PortalObjectPath("request", token).c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, OnResponse, &answer, nullptr);
    const GVariantPtr handle(g_dbus_connection_call_sync(SessionBus(), kPortalName, kPortalPath, kShortcutsInterface,
                                                         method, sunk.get(), G_VARIANT_TYPE("(o)"),
                                                         G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
    bool waited = false;
    GSource* timeout = g_timeout_source_new(kAnswerWaitMs);
    g_source_set_callback(timeout, SetFlag, &waited, nullptr);
    g_source_attach(timeout, context);
    while (handle && !answer.arrived && !waited) g_main_context_iteration(context, TRUE);
    g_source_destroy(timeout);
    g_source_unref(timeout);
    g_dbus_connection_signal_unsubscribe(SessionBus(), subscription);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return handle != nullptr;
}

GVariant* TokenOptions(const std::string& token, const char* sessionToken = nullptr)
{
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    if (sessionToken) g_variant_builder_add(&options, "{sv}", "session_handle_token", g_variant_new_string(sessionToken));
    return g_variant_builder_end(&options);
}

void CloseSession(const std::string& session)
{
    g_dbus_connection_call(SessionBus(), kPortalName, session.c_str(), "org.freedesktop.portal.Session", "Close",
                           nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
}

// A press of a bound shortcut; the portal names the session and the shortcut it belongs to.
void OnActivated(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                 gpointer)
{
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(osta{sv})"))) return;
    const gchar* session = nullptr;
    const gchar* id = nullptr;
    g_variant_get_child(parameters, 0, "&o", &session);
    g_variant_get_child(parameters, 1, "&s", &id);
    auto binding =
        std::ranges::find_if(g_bindings, [&](const Binding& b) { return b.session == session && b.id == id; });
    if (binding != g_bindings.end()) core::DeliverHotKey(binding->modifiers, binding->virtualKey);
}

// On the main loop, as the presses of X grabs arrive.
void ListenForActivations()
{
    static bool listening = false;
    if (!listening) {
        g_dbus_connection_signal_subscribe(SessionBus(), kPortalName, kShortcutsInterface, "Activated", kPortalPath,
                                           nullptr, G_DBUS_SIGNAL_FLAGS_NONE, OnActivated, nullptr, nullptr);
    }
    listening = true;
}

// A new session's handle; empty, with the reason in failure, when there is none.
std::string CreateSession(HotKeyGrab& failure)
{
    const std::string token = NewToken();
    Answer answer;
    if (!CallAndWait("CreateSession", g_variant_new("(@a{sv})", TokenOptions(token, token.c_str())), token, answer)) {
        failure = HotKeyGrab::Unsupported;
        return {};
    }
    failure = HotKeyGrab::Declined;
    if (answer.code != 0 || !answer.results) return {};
    // A string by the portal's documentation; an object path would do as well.
    const GVariantPtr session(g_variant_lookup_value(answer.results.get(), "session_handle", nullptr));
    const bool named = session && (g_variant_is_of_type(session.get(), G_VARIANT_TYPE_STRING) ||
                                   g_variant_is_of_type(session.get(), G_VARIANT_TYPE_OBJECT_PATH));
    return named ? g_variant_get_string(session.get(), nullptr) : std::string();
}

bool Bind(const std::string& session, const std::string& trigger)
{
    GVariantBuilder shortcut;
    g_variant_builder_init(&shortcut, G_VARIANT_TYPE_VARDICT);
    const std::string description = std::string(g_get_application_name()) + " " + trigger;
    g_variant_builder_add(&shortcut, "{sv}", "description", g_variant_new_string(description.c_str()));
    g_variant_builder_add(&shortcut, "{sv}", "preferred_trigger", g_variant_new_string(trigger.c_str()));
    GVariantBuilder shortcuts;
    g_variant_builder_init(&shortcuts, G_VARIANT_TYPE("a(sa{sv})"));
    g_variant_builder_add(&shortcuts, "(s@a{sv})", trigger.c_str(), g_variant_builder_end(&shortcut));
    const std::string token = NewToken();
    Answer answer;
    GVariant* parameters = g_variant_new("(o@a(sa{sv})s@a{sv})", session.c_str(), g_variant_builder_end(&shortcuts),
                                         "", TokenOptions(token));
    return CallAndWait("BindShortcuts", parameters, token, answer) && answer.code == 0;
}

}  // namespace

// The shortcut's id is its preferred trigger: a desktop keeps the trigger the player chose for an id, so another
// combination chosen in the client is another shortcut, not one the desktop answers with the old trigger.
HotKeyGrab BindPortalShortcut(UINT modifiers, UINT virtualKey)
{
    const guint keyval = KeyvalOf(virtualKey);
    if (!keyval) return HotKeyGrab::HeldElsewhere;
    if (!SessionBus()) return HotKeyGrab::Unsupported;
    HotKeyGrab failure = HotKeyGrab::Unsupported;
    const std::string session = CreateSession(failure);
    if (session.empty()) return failure;
    ListenForActivations();
    const std::string trigger = TriggerOf(modifiers, keyval);
    if (!Bind(session, trigger)) {
        CloseSession(session);
        return HotKeyGrab::Declined;
    }
    g_bindings.push_back({modifiers, virtualKey, session, trigger});
    return HotKeyGrab::Held;
}

void ReleasePortalShortcut(UINT modifiers, UINT virtualKey)
{
    auto binding = std::ranges::find_if(
        g_bindings, [&](const Binding& b) { return b.modifiers == modifiers && b.virtualKey == virtualKey; });
    if (binding == g_bindings.end()) return;
    CloseSession(binding->session);
    g_bindings.erase(binding);
}
