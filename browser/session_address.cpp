#include "browser/session_address.h"

bool IsSessionAddress(const std::u16string& address)
{
    if (address == u"about:blank") return false;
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
