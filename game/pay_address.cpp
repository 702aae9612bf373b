/*
 * Builds the query by hand, with "server" before "account", on top of the site's pay address.
 */
#include "game/pay_address.h"

#include "platform/ours/text.h"
#include "setup/site_address.h"

WString PayPageAddress(const WString& serverId, const WString& account)
{
    WString address = SiteAddress(kPayPath);
    if (serverId.empty() && account.empty()) return address;
    // An address that already holds a "?" is continued with "&" instead.
    address += address.find(TEXT('?')) == WString::npos ? TEXT("?") : TEXT("&");
    if (!serverId.empty()) {
        address += TEXT("server=") + serverId;
        if (!account.empty()) address += TEXT("&");
    }
    if (!account.empty()) address += TEXT("account=") + account;
    return address;
}
