// Loaded by WebKit into each web process: gives every frame a window.external whose members answer as the object
// the page's host hands out. That object lives in the client's process and page script reads it synchronously,
// so each page opens a socket to its view and every read waits there for the view's answer. The view hears when a
// document first reaches for the object and when it goes, so that the host's reference lasts as long as it does.
#include <gio/gunixfdlist.h>
#include <sys/socket.h>
#include <unistd.h>
#include <webkit2/webkit-web-extension.h>

#include <unordered_map>

#include "platform/linux/web_extension/external_wire.h"
#include "platform/linux/web_extension/messages.h"

namespace {

WebKitWebExtension* g_extension = nullptr;

// The page's end of its channel. It closes with the page, and the view then gives back what the page held.
constexpr char kChannelKey[] = "orvel-external-channel";
// The document a frame shows now; replacing it or losing the frame ends it.
constexpr char kDocumentKey[] = "orvel-external-document";

// The documents frames show now, by id: their page, and whether the host has handed out a reference for them.
struct Document {
    guint64 page;
    bool requested = false;
};
std::unordered_map<gsize, Document> g_documents;
gsize g_lastDocument = 0;

// The channel of the document's page; -1 once the document or its page has gone.
int ChannelOf(gsize document)
{
    const auto found = g_documents.find(document);
    if (found == g_documents.end()) return -1;
    WebKitWebPage* page = webkit_web_extension_get_page(g_extension, found->second.page);
    const auto* fd = page ? static_cast<int*>(g_object_get_data(G_OBJECT(page), kChannelKey)) : nullptr;
    return fd ? *fd : -1;
}

void Tell(gsize document, ExternalCall call, const char* name = "")
{
    const int fd = ChannelOf(document);
    if (fd >= 0) WriteMessage(fd, g_variant_new(kExternalCallType, static_cast<guint8>(call), document, name));
}

void Requested(gpointer documentId)
{
    const gsize document = GPOINTER_TO_SIZE(documentId);
    const auto found = g_documents.find(document);
    if (found == g_documents.end() || found->second.requested) return;
    found->second.requested = true;
    Tell(document, ExternalCall::kRequest);
}

void EndDocument(gpointer documentId)
{
    const gsize document = GPOINTER_TO_SIZE(documentId);
    const auto found = g_documents.find(document);
    if (found == g_documents.end()) return;
    if (found->second.requested) Tell(document, ExternalCall::kGone);
    g_documents.erase(found);
}

// A member read, answered by the view: its text, or undefined for a name the object does not know or a member
// without text.
JSCValue* ReadMember(const char* name, gpointer documentId)
{
    JSCContext* context = jsc_context_get_current();
    const gsize document = GPOINTER_TO_SIZE(documentId);
    const int fd = ChannelOf(document);
    const auto read = static_cast<guint8>(ExternalCall::kRead);
    if (fd < 0 || !WriteMessage(fd, g_variant_new(kExternalCallType, read, document, name ? name : ""))) {
        return jsc_value_new_undefined(context);
    }
    g_autoptr(GVariant) answer = ReadMessage(fd, kExternalAnswerType);
    const char* text = nullptr;
    if (answer) g_variant_get(answer, "(m&s)", &text);
    return text ? jsc_value_new_string(context, text) : jsc_value_new_undefined(context);
}

// Replaces the frame's window.external with an object whose every string-named member is read through the view.
// The first read of window.external in the document is its request for the object.
constexpr char kInstaller[] = R"js((function (read, requested, nameUnits) {
    let external = null;
    Object.defineProperty(window, 'external', {
        configurable: true,
        enumerable: true,
        get() {
            if (!external) {
                requested();
                external = new Proxy({}, {
                    get: (target, name) => (typeof name === 'string' ? read(name.slice(0, nameUnits)) : undefined),
                    set: () => true,
                });
            }
            return external;
        },
    });
}))js";

void OnWindowObjectCleared(WebKitScriptWorld* world, WebKitWebPage* page, WebKitFrame* frame, gpointer)
{
    const gsize document = ++g_lastDocument;
    g_documents.emplace(document, Document{webkit_web_page_get_id(page)});
    // Replacing the frame's data ends the document it showed before.
    g_object_set_data_full(G_OBJECT(frame), kDocumentKey, GSIZE_TO_POINTER(document), EndDocument);

    JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, world);
    JSCValue* read = jsc_value_new_function(context, nullptr, G_CALLBACK(ReadMember), GSIZE_TO_POINTER(document),
                                            nullptr, JSC_TYPE_VALUE, 1, G_TYPE_STRING);
    JSCValue* requested = jsc_value_new_function(context, nullptr, G_CALLBACK(Requested), GSIZE_TO_POINTER(document),
                                                 nullptr, G_TYPE_NONE, 0);
    JSCValue* nameUnits = jsc_value_new_number(context, kLongestMemberName);
    JSCValue* install = jsc_context_evaluate(context, kInstaller, -1);
    JSCValue* result = jsc_value_function_call(install, JSC_TYPE_VALUE, read, JSC_TYPE_VALUE, requested, JSC_TYPE_VALUE,
                                               nameUnits, G_TYPE_NONE);
    if (JSCException* exception = jsc_context_get_exception(context)) {
        g_warning("window.external: %s", jsc_exception_get_message(exception));
        jsc_context_clear_exception(context);
    }
    for (JSCValue* v : {result, install, nameUnits, requested, read}) {
        if (v) g_object_unref(v);
    }
    g_object_unref(context);
}

// Opens the page's channel and hands the view its end before any of the page's scripts can run.
void OnPageCreated(WebKitWebExtension*, WebKitWebPage* page, gpointer)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        g_warning("window.external: no channel to the view");
        return;
    }
    g_object_set_data_full(G_OBJECT(page), kChannelKey, new int(ends[0]), [](gpointer fd) {
        close(*static_cast<int*>(fd));
        delete static_cast<int*>(fd);
    });
    GUnixFDList* viewEnd = g_unix_fd_list_new_from_array(&ends[1], 1);
    webkit_web_page_send_message_to_view(
        page, webkit_user_message_new_with_fd_list(kExternalChannelMessage, nullptr, viewEnd), nullptr, nullptr,
        nullptr);
    g_object_unref(viewEnd);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension)
{
    g_extension = extension;
    g_signal_connect(extension, "page-created", G_CALLBACK(OnPageCreated), nullptr);
    g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(OnWindowObjectCleared),
                     nullptr);
}
