// The object that pages in our browser views reach as window.external.
#pragma once

#include "platform/com.h"

// Knows one readable property, "xxyyzz" (any name starting with x, x, y), whose value is "Wibble".
// The application owns the single instance; references handed to pages are counted but never free it.
class CImpIDispatch final : public IDispatch {
public:
    static constexpr DISPID kPropertyId = 12345;
    // Names are told apart by their first three code units: whatever follows never changes an answer.
    static constexpr int kComparedUnits = 3;

    CImpIDispatch() = default;
    ~CImpIDispatch() = default;
    CImpIDispatch(const CImpIDispatch&) = delete;
    CImpIDispatch& operator=(const CImpIDispatch&) = delete;

    HRESULT QueryInterface(REFIID riid, void** object) override;
    // The count is signed: Release below zero returns the bit pattern of a negative number.
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

private:
    LONG m_nRefCount = 0;
};
