// Variants made in one step, over the automation calls of either system.
#include "platform/ours/variant.h"

VARIANT BstrVariant(WStringView text)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return v;
}

VARIANT ByRefVariant(VARIANT* value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_VARIANT;
    v.pvarVal = value;
    return v;
}
