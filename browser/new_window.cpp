#include "browser/new_window.h"

#include "browser/session_address.h"
#include "setup/site_address.h"

void SendNewWindowAway(VARIANT_BOOL* cancel, DWORD flags, const VARIANT* url)
{
    if (cancel) *cancel = VARIANT_TRUE;
    if (!(flags & NWMF_USERINITED)) return;
    const WString address = url && url->vt == VT_BSTR && url->bstrVal ? url->bstrVal : TEXT("");
    if (!IsWebAddress(address) || IsSessionAddress(address)) return;
    OpenSitePage(address);
}
