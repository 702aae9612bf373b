/*
 * Serves calls read from a file descriptor on the GLib main loop, keeping one COM object per
 * document number. A request stores the object the host gives, reads look up a property on it and
 * write the answer back, and a gone call releases it. When no further call can be read, the
 * channel closes itself and releases what is left.
 */
#include "platform/linux/external_channel.h"

#include <glib-unix.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/linux/utf.h"
#include "platform/linux/web_extension/external_wire.h"
#include "platform/linux/web_extension/messages.h"
#include "platform/ours/text.h"

namespace {

// A member read as page script reads it: the text of the named property, or nothing when the object does not
// know the name or the property has no text.
std::optional<std::string> ReadMember(IDispatch& external, const std::string& name)
{
    WString wide = ToUtf16(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(external.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) || id == DISPID_UNKNOWN) {
        return std::nullopt;
    }
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    const HRESULT hr =
        external.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
    std::optional<std::string> text;
    if (SUCCEEDED(hr) && result.vt == VT_BSTR && result.bstrVal) {
        text = ToUtf8(result.bstrVal, SysStringLen(result.bstrVal));
    }
    // Frees the string the property returned, which is why its text is copied out first.
    VariantClear(&result);
    return text;
}

}  // namespace

ExternalChannel::ExternalChannel(int fd, std::function<IDispatch*()> askHost) : fd_(fd), askHost_(std::move(askHost))
{
    // The source holds a bare pointer to this channel, so it has to be removed before the channel
    // goes; Close, called by the destructor, does that.
    source_ = g_unix_fd_add(fd_, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnReadable, this);
}

ExternalChannel::~ExternalChannel() { Close(); }

gboolean ExternalChannel::OnReadable(gint fd, GIOCondition, gpointer self)
{
    auto* channel = static_cast<ExternalChannel*>(self);
    g_autoptr(GVariant) call = ReadMessage(fd, kExternalCallType);
    if (!call) {
        // Returning G_SOURCE_REMOVE already ends the source. Zeroing the id first keeps Close from
        // removing it a second time.
        channel->source_ = 0;
        channel->Close();
        return G_SOURCE_REMOVE;
    }
    channel->Serve(call);
    return G_SOURCE_CONTINUE;
}

void ExternalChannel::Serve(GVariant* call)
{
    guint8 kind = 0;
    guint64 document = 0;
    const char* name = nullptr;
    // The & in the format makes name point into call instead of copying it, so it is valid only as
    // long as call is.
    g_variant_get(call, "(yt&s)", &kind, &document, &name);
    const auto held = externals_.find(document);
    switch (static_cast<ExternalCall>(kind)) {
    case ExternalCall::kRequest:
        // A repeated request for the same document keeps the object already held and does not ask
        // the host again.
        if (held != externals_.end()) return;
        // The map takes over the reference the host returns, to be released by a gone call or by
        // Close. With null nothing is stored, and later reads answer with no text.
        if (IDispatch* external = askHost_()) externals_.emplace(document, external);
        return;
    case ExternalCall::kRead: {
        std::optional<std::string> text;
        if (held != externals_.end()) text = ReadMember(*held->second, name);
        // The page waits for this answer: without one its script would never go on.
        WriteMessage(fd_, g_variant_new(kExternalAnswerType, text ? text->c_str() : nullptr));
        return;
    }
    case ExternalCall::kGone:
        if (held == externals_.end()) return;
        held->second->Release();
        externals_.erase(held);
        return;
    }
}

// Can run more than once, as after a failed read and again in the destructor: the id, the
// descriptor and the map are all reset.
void ExternalChannel::Close()
{
    if (source_) g_source_remove(source_);
    source_ = 0;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    for (const auto& [document, external] : externals_) external->Release();
    externals_.clear();
}
