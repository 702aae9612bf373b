// Loaded by WebKit into each web process: gives every frame a window.external that answers as the client's
// external object does. Page script reads it synchronously, and the view lives in another process, so the
// answers come from this process's own instance of the same class; the view is told, without waiting, when a
// frame first asks for the object, so that the host hands out its reference as it would for that frame.
#include <webkit2/webkit-web-extension.h>

#include "browser/external_dispatch.h"
#include "platform/linux/utf.h"
#include "platform/linux/web_extension/messages.h"

namespace {

WebKitWebExtension* g_extension = nullptr;
CImpIDispatch g_external;

// A property read: the name's dispatch id, then the property's value. Only a string value reaches the page;
// anything else reads as undefined.
JSCValue* ReadProperty(const char* name, gpointer)
{
    JSCContext* context = jsc_context_get_current();
    std::u16string wide = ToUtf16(name ? name : "");
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    JSCValue* value = nullptr;
    if (SUCCEEDED(g_external.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) && id != DISPID_UNKNOWN) {
        VARIANT result;
        VariantInit(&result);
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        const HRESULT hr = g_external.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result,
                                             nullptr, nullptr);
        if (SUCCEEDED(hr) && result.vt == VT_BSTR && result.bstrVal) {
            value = jsc_value_new_string(context, ToUtf8(result.bstrVal, SysStringLen(result.bstrVal)).c_str());
        }
        VariantClear(&result);
    }
    return value ? value : jsc_value_new_undefined(context);
}

void ExternalRequested(gpointer pageId)
{
    if (WebKitWebPage* page = webkit_web_extension_get_page(g_extension, GPOINTER_TO_SIZE(pageId))) {
        webkit_web_page_send_message_to_view(page, webkit_user_message_new(kExternalRequestedMessage, nullptr), nullptr,
                                             nullptr, nullptr);
    }
}

// Replaces the frame's window.external with an object whose every string-named property is looked up on the
// external object. The first read of window.external in the frame is its request for the object. Only the part
// of a name that the object tells apart leaves the page, so a huge name is never copied whole.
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
    JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, world);
    JSCValue* read = jsc_value_new_function(context, nullptr, G_CALLBACK(ReadProperty), nullptr, nullptr,
                                            JSC_TYPE_VALUE, 1, G_TYPE_STRING);
    JSCValue* requested =
        jsc_value_new_function(context, nullptr, G_CALLBACK(ExternalRequested),
                               GSIZE_TO_POINTER(webkit_web_page_get_id(page)), nullptr, G_TYPE_NONE, 0);
    JSCValue* nameUnits = jsc_value_new_number(context, CImpIDispatch::kComparedUnits);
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

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension)
{
    g_extension = extension;
    g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(OnWindowObjectCleared),
                     nullptr);
}
