#include "game/pay_address.h"

#include "setup/site_address.h"

std::u16string PayPageAddress(const std::u16string& serverId, const std::u16string& account)
{
    std::u16string address = SiteAddress(kPayPath);
    if (serverId.empty() && account.empty()) return address;
    address += address.find(u'?') == std::u16string::npos ? u"?" : u"&";
    if (!serverId.empty()) {
        address += u"server=" + serverId;
        if (!account.empty()) address += u"&";
    }
    if (!account.empty()) address += u"account=" + account;
    return address;
}
