// The browser control's view on WebKitGTK: one web context and data store for every view, the host UI
// handler's answers, BeforeNavigate2 from the navigation policy, DocumentComplete from the finished loads, input
// pre-translation, and the channels over which pages reach the external object.
#include "platform/linux/web_view.h"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/emulator/driver.h"
#include "platform/linux/child_widgets.h"
#include "platform/linux/desktop_events.h"
#include "platform/linux/download_refusal.h"
#include "platform/linux/external_channel.h"
#include "platform/linux/keys.h"
#include "platform/linux/loading_picture.h"
#include "platform/linux/owned.h"
#include "platform/linux/page_watch.h"
#include "platform/linux/shared_web_process.h"
#include "platform/linux/tab_wrap.h"
#include "platform/linux/utf.h"
#include "platform/linux/web_extension/messages.h"
#include "platform/linux/window_table.h"
#include "platform/ours/text.h"

namespace {

// The latest addresses the host let a view go to, in any frame. A reload of one of them needs no new judgement;
// a page can change its address without a navigation (history.replaceState), and a reload of that address is
// judged like any navigation.
class ApprovedAddresses {
public:
    void Add(const std::string& address)
    {
        if (Contains(address)) return;
        if (addresses_.size() == kKept) addresses_.pop_front();
        addresses_.push_back(address);
    }
    bool Contains(const std::string& address) const
    {
        return std::find(addresses_.begin(), addresses_.end(), address) != addresses_.end();
    }

private:
    static constexpr size_t kKept = 64;
    std::deque<std::string> addresses_;
};

// Input the view received from the desktop, held until its message is dispatched to the view's window. A double
// or triple press follows the press it completes and goes with it.
struct HeldInput {
    UINT message;
    std::unique_ptr<GdkEvent, FreeWith<gdk_event_free>> event;
    std::vector<std::unique_ptr<GdkEvent, FreeWith<gdk_event_free>>> followers;
    MSG keyMessage{};  // for a key, the message posted for it
};

// What a view remembers between its events.
struct ViewState {
    explicit ViewState(HWND window) : hwnd(window) {}

    HWND hwnd;
    std::deque<HeldInput> held;
    bool redelivering = false;  // a held event is on its way to the page
    MSG redeliveredKey{};       // the message of the held key on its way to the page
    ApprovedAddresses approved;
    // One for each page the view has had in a web process: a replaced process gives the view a new page.
    std::vector<std::unique_ptr<ExternalChannel>> channels;
};

// Pages show no scroll bars, in every frame; they still scroll by keys and wheel, so nothing a page holds
// becomes unreachable.
constexpr char kNoScrollBars[] =
    "html { scrollbar-width: none !important; }\n"
    "::-webkit-scrollbar { display: none !important; width: 0 !important; height: 0 !important; }\n";

// A reference to a site's host UI handler, released when done.
class Handler {
public:
    explicit Handler(HWND hwnd)
    {
        void* object = nullptr;
        IUnknown* site = core::BrowserClientSite(hwnd);
        if (site && SUCCEEDED(site->QueryInterface(IID_IDocHostUIHandler, &object))) {
            handler_ = static_cast<IDocHostUIHandler*>(object);
        }
    }
    ~Handler()
    {
        if (handler_) handler_->Release();
    }
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    explicit operator bool() const { return handler_ != nullptr; }
    IDocHostUIHandler* operator->() const { return handler_; }

private:
    IDocHostUIHandler* handler_ = nullptr;
};

WebKitWebView* ViewOf(HWND hwnd)
{
    GtkWidget* view = ChildWidgetOf(hwnd);
    return view ? WEBKIT_WEB_VIEW(view) : nullptr;
}

// A page asks for a window of its own: the host hears of it, with whether the player's click or key asked.
void RaiseNewWindow(WebKitWebView* view, WebKitNavigationAction* action, ViewState* state)
{
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const char* from = webkit_web_view_get_uri(view);
    const GObjectPtr<WebKitWebView> keep(WEBKIT_WEB_VIEW(g_object_ref(view)));
    core::RaiseNewWindow3(state->hwnd, ToUtf16(uri ? uri : ""), ToUtf16(from ? from : ""),
                          webkit_navigation_action_is_user_gesture(action));
}

// The view never opens a window: a link with a target or a form that would open one is told to the host instead.
gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        ViewState* state)
{
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        const GObjectPtr<WebKitPolicyDecision> held(WEBKIT_POLICY_DECISION(g_object_ref(decision)));
        webkit_policy_decision_ignore(decision);
        RaiseNewWindow(view, webkit_navigation_policy_decision_get_navigation_action(
                                 WEBKIT_NAVIGATION_POLICY_DECISION(decision)),
                       state);
        return TRUE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string address = uri ? uri : "";
    // Refresh reloads the page without asking the host again, as long as the page is still where the host let it go.
    const bool reload = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_RELOAD;
    if (reload && state->approved.Contains(address)) return FALSE;
    const char* frame = webkit_navigation_action_get_frame_name(action);
    // Held while the host decides: its handler may destroy the view, and the view's decision with it.
    const GObjectPtr<WebKitPolicyDecision> held(WEBKIT_POLICY_DECISION(g_object_ref(decision)));
    const bool cancel = core::RaiseBeforeNavigate2(state->hwnd, ToUtf16(address), ToUtf16(frame ? frame : ""));
    if (cancel) {
        webkit_policy_decision_ignore(decision);
    } else {
        state->approved.Add(address);
        webkit_policy_decision_use(decision);
    }
    return TRUE;
}

// A script's window.open: no view is made for it.
GtkWidget* OnCreate(WebKitWebView* view, WebKitNavigationAction* action, ViewState* state)
{
    RaiseNewWindow(view, action, state);
    return nullptr;
}

gboolean OnContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent* event, WebKitHitTestResult*, ViewState* state)
{
    Handler handler(state->hwnd);
    if (!handler) return FALSE;
    gdouble x = 0, y = 0;
    if (event) gdk_event_get_root_coords(event, &x, &y);
    POINT point{static_cast<LONG>(x), static_cast<LONG>(y)};
    // S_OK: the host has dealt with the menu, so none is shown.
    return handler->ShowContextMenu(CONTEXT_MENU_DEFAULT, &point, nullptr, nullptr) == S_OK;
}

// A new page of the view opened its channel: its documents get the host's external object through it.
gboolean OnUserMessage(WebKitWebView*, WebKitUserMessage* message, ViewState* state)
{
    if (g_strcmp0(webkit_user_message_get_name(message), kExternalChannelMessage) != 0) return FALSE;
    GUnixFDList* fds = webkit_user_message_get_fd_list(message);
    const int fd = fds && g_unix_fd_list_get_length(fds) == 1 ? g_unix_fd_list_get(fds, 0, nullptr) : -1;
    if (fd < 0) return TRUE;
    std::erase_if(state->channels, [](const auto& channel) { return channel->Closed(); });
    const HWND hwnd = state->hwnd;
    state->channels.push_back(std::make_unique<ExternalChannel>(fd, [hwnd]() -> IDispatch* {
        Handler handler(hwnd);
        IDispatch* external = nullptr;
        if (!handler || FAILED(handler->GetExternal(&external))) return nullptr;
        return external;
    }));
    return TRUE;
}

guint ButtonOf(UINT message) { return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ? 1 : 3; }

guint MaskOf(guint button) { return button == 1 ? GDK_BUTTON1_MASK : GDK_BUTTON3_MASK; }

// Gives the page the button the message now names.
void SetButton(GdkEventButton* event, guint to)
{
    const guint from = event->button;
    if (from == to) return;
    event->button = to;
    if (event->state & MaskOf(from)) event->state = (event->state & ~MaskOf(from)) | MaskOf(to);
}

ViewState* StateOf(GtkWidget* view)
{
    return static_cast<ViewState*>(g_object_get_data(G_OBJECT(view), "orvel-view-state"));
}

void Hold(ViewState* state, UINT message, const GdkEvent* event, const MSG& keyMessage = {})
{
    state->held.push_back(
        {message, std::unique_ptr<GdkEvent, FreeWith<gdk_event_free>>(gdk_event_copy(event)), {}, keyMessage});
}

// Mouse input reaches the page only once the window's message for it is dispatched, and as the message it made
// of it then: a right press rewritten to a left press acts as a left press in the page.
gboolean OnButton(GtkWidget* view, GdkEventButton* event, ViewState* state)
{
    if (state->redelivering || (event->button != 1 && event->button != 3)) return FALSE;
    if (event->type == GDK_2BUTTON_PRESS || event->type == GDK_3BUTTON_PRESS) {
        // GTK's double and triple presses follow the single press they complete.
        if (!state->held.empty() && state->held.back().event->type == GDK_BUTTON_PRESS) {
            state->held.back().followers.emplace_back(gdk_event_copy(reinterpret_cast<GdkEvent*>(event)));
        }
        return TRUE;
    }
    const bool press = event->type == GDK_BUTTON_PRESS;
    const bool left = event->button == 1;
    const UINT message = press ? (left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN) : (left ? WM_LBUTTONUP : WM_RBUTTONUP);
    gint originX = 0, originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(view), &originX, &originY);
    Hold(state, message, reinterpret_cast<GdkEvent*>(event));
    PostMessageW(state->hwnd, message, MouseKeyState(event->state),
                 MAKELPARAM(static_cast<int>(event->x_root) - originX, static_cast<int>(event->y_root) - originY));
    return TRUE;
}

// F5, Ctrl+F5 and Ctrl+R: the browser's own reload keys.
bool IsReloadKey(const core::KeyInput& key)
{
    constexpr WPARAM kF5 = VK_F1 + 4;
    if (key.message != WM_KEYDOWN) return false;
    return (key.virtualKey == kF5 && (key.held & ~core::kControlDown) == 0) ||
           (key.virtualKey == 'R' && key.held == core::kControlDown);
}

// A key on its way to the page: the host's accelerators may take it, and the reload keys are the browser's own, as
// in the system's browser control.
gboolean OnKeyForPage(GtkWidget* view, GdkEventKey* event, ViewState* state)
{
    const core::KeyInput key = KeyInputOf(event);
    MSG msg = state->redeliveredKey;
    Handler handler(state->hwnd);
    if (handler && handler->TranslateAccelerator(&msg, nullptr, 0) == S_OK) return TRUE;
    if (!IsReloadKey(key)) return FALSE;
    ReloadPage(WEBKIT_WEB_VIEW(view));
    return TRUE;
}

// A key going down that the page left alone (no script prevented its default, and the page had no use for it) goes
// on to the control's parent window, as its key message.
void PassOnToHost(ViewState* state, const core::KeyInput& key)
{
    if (key.message != WM_KEYDOWN || !key.virtualKey) return;
    if (HWND parent = GetParent(state->hwnd)) {
        SendMessageW(parent, WM_KEYDOWN, key.virtualKey, MAKELPARAM(1, key.extended ? KF_EXTENDED : 0));
    }
}

// Keys reach the page only once the window's message for them is dispatched.
gboolean OnKey(GtkWidget* view, GdkEventKey* event, ViewState* state)
{
    if (state->redelivering) return OnKeyForPage(view, event, state);
    // A key the page left alone comes back from WebKit on its way to the view's parents: it was offered already.
    if (!CameFromDesktop(reinterpret_cast<GdkEvent*>(event))) {
        PassOnToHost(state, KeyInputOf(event));
        return FALSE;
    }
    const core::KeyInput key = KeyInputOf(event);
    if (!key.virtualKey) return FALSE;
    const MSG msg = core::KeyMessage(state->hwnd, key);
    Hold(state, msg.message, reinterpret_cast<GdkEvent*>(event), msg);
    PostMessageW(state->hwnd, msg.message, msg.wParam, msg.lParam);
    return TRUE;
}

bool IsKeyMessage(UINT message) { return message == WM_KEYDOWN || message == WM_KEYUP; }

// Held input whose message a window took before dispatch never reaches the page: the oldest held event of the
// dispatched message's kind is the one it stands for.
std::optional<HeldInput> TakeHeld(ViewState* state, UINT message)
{
    while (!state->held.empty()) {
        HeldInput input = std::move(state->held.front());
        state->held.pop_front();
        const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
        const bool keyMatches = IsKeyMessage(message) && input.message == message;
        const bool buttonMatches =
            !IsKeyMessage(message) && !IsKeyMessage(input.message) && (input.event->type == GDK_BUTTON_PRESS) == press;
        if (keyMatches || buttonMatches) return input;
    }
    return std::nullopt;
}

void Redeliver(GtkWidget* view, ViewState* state, GdkEvent* event)
{
    state->redelivering = true;
    gtk_widget_event(view, event);
    state->redelivering = false;
}

}  // namespace

void DeliverHeldWebViewInput(HWND hwnd, UINT message)
{
    GtkWidget* view = ChildWidgetOf(hwnd);
    ViewState* state = view ? StateOf(view) : nullptr;
    if (!state) return;
    std::optional<HeldInput> input = TakeHeld(state, message);
    if (!input) return;
    const GObjectPtr<GtkWidget> keep(GTK_WIDGET(g_object_ref(view)));
    if (!IsKeyMessage(message)) SetButton(&input->event->button, ButtonOf(message));
    state->redeliveredKey = input->keyMessage;
    Redeliver(view, state, input->event.get());
    for (auto& follower : input->followers) {
        if (!IsWindow(hwnd)) return;
        SetButton(&follower->button, ButtonOf(message));
        Redeliver(view, state, follower.get());
    }
}

namespace {

// The page, or the error page in its place, has loaded.
void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, ViewState* state)
{
    if (event != WEBKIT_LOAD_FINISHED) return;
    const char* uri = webkit_web_view_get_uri(view);
    core::RaiseDocumentComplete(state->hwnd, ToUtf16(uri ? uri : ""));
}

// A page that could not be loaded: the host hears of it before the error page takes its place. Cancelled loads,
// the host's own refusals and addresses no handler knows are no failure of the page.
gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, ViewState* state)
{
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL) ||
        error->domain == WEBKIT_POLICY_ERROR) {
        return FALSE;
    }
    core::RaiseNavigateError(state->hwnd, ToUtf16(uri ? uri : ""), INET_E_RESOURCE_NOT_FOUND);
    return FALSE;
}

// The view's documents go with it, and so do the references the host handed out for them.
void OnDestroy(GtkWidget*, ViewState* state)
{
    state->channels.clear();
    state->held.clear();
}

template <typename Callback>
void Connect(GtkWidget* view, const char* signal, Callback callback, ViewState* state)
{
    g_signal_connect(view, signal, G_CALLBACK(callback), state);
}

}  // namespace

bool CreateWebView(HWND hwnd)
{
    const GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
    if (Handler handler(hwnd); handler) {
        // The browser sizes the record it asks the host to fill, as the system's control does.
        DOCHOSTUIINFO info{};
        info.cbSize = sizeof(info);
        if (handler->GetHostInfo(&info) == S_OK && (info.dwFlags & DOCHOSTUIFLAG_SCROLL_NO)) {
            const std::unique_ptr<WebKitUserStyleSheet, FreeWith<webkit_user_style_sheet_unref>> sheet(
                webkit_user_style_sheet_new(kNoScrollBars, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                            WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr));
            webkit_user_content_manager_add_style_sheet(content.get(), sheet.get());
        }
        // DOCHOSTUIFLAG_NO3DBORDER needs nothing: a WebKit view draws no border of its own. Nor does
        // DOCHOSTUIFLAG_DPI_AWARE: WebKit zooms pages by the desktop's scale, as GTK scales the windows.
    }
    GtkWidget* view = NewWebViewSharingProcess(content.get());
    auto* state = new ViewState(hwnd);
    g_object_set_data_full(G_OBJECT(view), "orvel-view-state", state,
                           [](gpointer data) { delete static_cast<ViewState*>(data); });
    RefuseDownloads(WEBKIT_WEB_VIEW(view));
    // No drops: a dragged file or link would load in place of the client's page.
    gtk_drag_dest_unset(view);
    Connect(view, "decide-policy", OnDecidePolicy, state);
    Connect(view, "create", OnCreate, state);
    Connect(view, "context-menu", OnContextMenu, state);
    Connect(view, "user-message-received", OnUserMessage, state);
    Connect(view, "button-press-event", OnButton, state);
    Connect(view, "button-release-event", OnButton, state);
    Connect(view, "key-press-event", OnKey, state);
    Connect(view, "key-release-event", OnKey, state);
    Connect(view, "load-changed", OnLoadChanged, state);
    Connect(view, "load-failed", OnLoadFailed, state);
    Connect(view, "destroy", OnDestroy, state);
    WrapTabAround(view);
    WatchPage(WEBKIT_WEB_VIEW(view));
    ShowLoadingPictureUntilFirstPage(WEBKIT_WEB_VIEW(view));
    AttachChildWidget(hwnd, view);
    return true;
}

void NavigateWebView(HWND hwnd, const WString& url)
{
    if (WebKitWebView* view = ViewOf(hwnd)) webkit_web_view_load_uri(view, ToUtf8(url.c_str(), url.size()).c_str());
}

void ReloadWebView(HWND hwnd)
{
    if (WebKitWebView* view = ViewOf(hwnd)) ReloadPage(view);
}
