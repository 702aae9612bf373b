// Ours, not the Windows API: variants made in one step, for handing arguments to automation calls.
#pragma once

#include "platform/com.h"
#include "platform/ours/text.h"

// A variant holding a new BSTR copy of text; VariantClear frees it.
VARIANT BstrVariant(WStringView text);
// A variant that refers to value, which stays the caller's: VariantClear leaves value alone.
VARIANT ByRefVariant(VARIANT* value);
