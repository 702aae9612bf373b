// The arguments of the browser control's events, read as the control passes them.
#include "platform/ours/web_browser.h"

namespace {

// An event's argument in the order the event declares it: COM passes them the last one first.
VARIANT& EventArgument(DISPPARAMS* params, UINT index) { return params->rgvarg[params->cArgs - 1 - index]; }

// A variant argument, given by reference or directly.
VARIANT* VariantArgument(DISPPARAMS* params, UINT index)
{
    VARIANT& arg = EventArgument(params, index);
    return arg.vt == (VT_BYREF | VT_VARIANT) ? arg.pvarVal : &arg;
}

IDispatch* BrowserArgument(DISPPARAMS* params)
{
    VARIANT& arg = EventArgument(params, 0);
    return arg.vt == VT_DISPATCH ? arg.pdispVal : nullptr;
}

VARIANT_BOOL* CancelArgument(DISPPARAMS* params, UINT index)
{
    VARIANT& arg = EventArgument(params, index);
    return arg.vt == (VT_BYREF | VT_BOOL) ? arg.pboolVal : nullptr;
}

}  // namespace

BeforeNavigate2Args UnpackBeforeNavigate2(DISPPARAMS* params)
{
    if (!params || params->cArgs != 7) return {};
    return {BrowserArgument(params),    VariantArgument(params, 1), VariantArgument(params, 2),
            VariantArgument(params, 3), VariantArgument(params, 4), VariantArgument(params, 5),
            CancelArgument(params, 6)};
}

DocumentCompleteArgs UnpackDocumentComplete(DISPPARAMS* params)
{
    if (!params || params->cArgs != 2) return {};
    return {BrowserArgument(params), VariantArgument(params, 1)};
}

NavigateErrorArgs UnpackNavigateError(DISPPARAMS* params)
{
    if (!params || params->cArgs != 5) return {};
    return {BrowserArgument(params), VariantArgument(params, 1), VariantArgument(params, 2), VariantArgument(params, 3),
            CancelArgument(params, 4)};
}

NewWindow3Args UnpackNewWindow3(DISPPARAMS* params)
{
    if (!params || params->cArgs != 5) return {};
    const VARIANT* flags = VariantArgument(params, 2);
    return {VariantArgument(params, 0), CancelArgument(params, 1),
            flags->vt == VT_I4 || flags->vt == VT_UI4 ? static_cast<DWORD>(flags->lVal) : 0,
            VariantArgument(params, 3), VariantArgument(params, 4)};
}
