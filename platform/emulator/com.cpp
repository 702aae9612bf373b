/*
 * Allocates length-prefixed strings and clears the variants that own them. A string handle points
 * just past a byte count inside one malloc block, so measuring and freeing step back over that
 * count first. VariantClear frees its string through the same path.
 */
#include "platform/com.h"

#include <cstdlib>
#include <cstring>

namespace {

// The byte length stored in front of the characters.
DWORD* Prefix(BSTR text) { return reinterpret_cast<DWORD*>(text) - 1; }

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    // Room for the prefix, the characters and a terminating NUL, without overflowing the 32-bit prefix.
    if (length > (0xFFFFFFFFu - sizeof(DWORD) - sizeof(OLECHAR)) / sizeof(OLECHAR)) return nullptr;
    size_t bytes = size_t(length) * sizeof(OLECHAR);
    auto* block = static_cast<DWORD*>(std::malloc(sizeof(DWORD) + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    *block = static_cast<DWORD>(bytes);
    auto* chars = reinterpret_cast<BSTR>(block + 1);
    if (text)
        std::memcpy(chars, text, bytes);
    else
        std::memset(chars, 0, bytes);
    chars[length] = 0;
    return chars;
}

BSTR SysAllocString(LPCOLESTR text)
{
    if (!text) return nullptr;
    UINT length = 0;
    while (text[length]) ++length;
    return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text)
{
    if (text) std::free(Prefix(text));
}

// Reads the stored count instead of scanning, so NULs inside the text are counted too; a null
// string has length 0.
UINT SysStringLen(BSTR text) { return text ? *Prefix(text) / sizeof(OLECHAR) : 0; }

void VariantInit(VARIANT* v)
{
    if (v) v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v) return E_INVALIDARG;
    if (v->vt == VT_BSTR) SysFreeString(v->bstrVal);
    if (v->vt == VT_DISPATCH && v->pdispVal) v->pdispVal->Release();
    // Marking the variant empty keeps a second clear from freeing or releasing the same value
    // again.
    v->vt = VT_EMPTY;
    return S_OK;
}
