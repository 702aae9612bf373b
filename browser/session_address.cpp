#include "browser/session_address.h"

#include <string_view>

namespace {

// Schemes compare without case, as in any address.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char16_t c = text[i] >= u'A' && text[i] <= u'Z' ? text[i] - u'A' + u'a' : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsWebAddress(std::u16string_view address)
{
    return StartsWithNoCase(address, u"http://") || StartsWithNoCase(address, u"https://");
}

}  // namespace

bool IsSessionAddress(const std::u16string& address)
{
    if (!IsWebAddress(address)) return false;
    for (const char16_t* marker : {u"uid", u"token", u"sid", u"isclient"}) {
        const size_t at = address.find(marker);
        if (at == std::u16string::npos || at == 0) return false;
    }
    return true;
}

std::u16string SessionValue(const std::u16string& address, const std::u16string& key)
{
    const size_t at = address.find(key);
    if (at == std::u16string::npos) return {};
    const size_t start = at + key.size();
    const size_t end = address.find(u'&', start);
    return address.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
}

std::optional<SessionParameters> SessionHandOff(const std::u16string& address)
{
    if (!IsSessionAddress(address)) return std::nullopt;
    SessionParameters parameters{SessionValue(address, u"sid="), SessionValue(address, u"acc=")};
    if (parameters.sid.size() >= kSessionUnits || parameters.acc.size() >= kSessionUnits) return std::nullopt;
    return parameters;
}
