/*
 * Answers a page's request for a new window: cancels it first, then passes on only
 * player-initiated web addresses without a session.
 */
#include "browser/new_window.h"

#include "browser/session_address.h"
#include "setup/site_address.h"

void SendNewWindowAway(VARIANT_BOOL* cancel, DWORD flags, const VARIANT* url)
{
    if (cancel) *cancel = VARIANT_TRUE;
    if (!(flags & NWMF_USERINITED)) return;
    const WString address = AddressOf(url);
    if (!IsWebAddress(address) || IsSessionAddress(address)) return;
    OpenSitePage(address);
}
