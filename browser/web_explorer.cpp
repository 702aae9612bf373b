#include "browser/web_explorer.h"
#include "platform/ours/variant.h"

namespace {

// An optional argument: the caller's variant by reference, or the mark of an argument left out.
VARIANT Optional(VARIANT* value)
{
    if (value) return ByRefVariant(value);
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

}  // namespace

// Automation arguments go the COM way, the last one first.
void CWebExplorer::Navigate(LPCWSTR url, VARIANT* flags, VARIANT* targetFrameName, VARIANT* postData, VARIANT* headers)
{
    COleControlSite* site = AfxGetControlSite(m_hWnd);
    if (!site) return;
    VARIANT address = BstrVariant(url ? url : TEXT(""));
    VARIANT args[] = {Optional(headers), Optional(postData), Optional(targetFrameName), Optional(flags), address};
    DISPPARAMS params{args, nullptr, 5, 0};
    site->InvokeHelper(DISPID_NAVIGATE, DISPATCH_METHOD, &params);
    VariantClear(&address);
}

void CWebExplorer::Refresh()
{
    COleControlSite* site = AfxGetControlSite(m_hWnd);
    if (!site) return;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    site->InvokeHelper(DISPID_REFRESH, DISPATCH_METHOD, &none);
}
