#include "browser/imp_idispatch.h"
#include "platform/ours/variant.h"

namespace {

// Only the first characters of the name take part, so "xxy" and "xxyabc" reach the property too.
constexpr WCHAR kPropertyName[] = TEXT("xxyyzz");

}  // namespace

HRESULT CImpIDispatch::QueryInterface(REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid == IID_IDispatch || riid == IID_IUnknown) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG CImpIDispatch::AddRef() { return static_cast<ULONG>(++m_nRefCount); }

// The application deletes the object at exit, whatever the count.
ULONG CImpIDispatch::Release() { return static_cast<ULONG>(--m_nRefCount); }

HRESULT CImpIDispatch::GetTypeInfoCount(UINT*) { return E_NOTIMPL; }

HRESULT CImpIDispatch::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT CImpIDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)
{
    HRESULT result = S_OK;
    if (count == 0) return result;
    if (!names || !ids) return E_POINTER;
    for (UINT i = 0; i < count; ++i) {
        // Stop at the name's end: a shorter name simply compares unequal.
        int length = 0;
        if (names[i])
            while (length < kComparedUnits && names[i][length]) ++length;
        bool match = names[i] && CompareStringW(locale, NORM_IGNOREWIDTH, kPropertyName, kComparedUnits, names[i],
                                                length) == CSTR_EQUAL;
        ids[i] = match ? kPropertyId : DISPID_UNKNOWN;
        if (!match) result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT CImpIDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*)
{
    if (id == kPropertyId && (flags & DISPATCH_PROPERTYGET) && result) {
        *result = BstrVariant(TEXT("Wibble"));
    }
    return S_OK;
}
