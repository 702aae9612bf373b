// A minimal component object model: result codes, interface ids, BSTR, VARIANT, IUnknown and IDispatch.
#pragma once

#include <string_view>

#include "platform/ours/text.h"
#include "platform/strings.h"
#include "platform/types.h"

using HRESULT = LONG;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004u);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

constexpr bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}

using IID = GUID;
using REFIID = const IID&;
using CLSID = GUID;
using REFCLSID = const CLSID&;

inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IDispatchEx = {0xA6EF9860, 0xC720, 0x11D0, {0x93, 0x37, 0x00, 0xA0, 0xC9, 0x0D, 0xCA, 0xA9}};
// Stands for "no particular interface" where an interface id is reserved.
inline constexpr IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

using DISPID = LONG;
constexpr DISPID DISPID_UNKNOWN = -1;

// Strings handed across interfaces. The character count sits in a 4-byte byte length just before the first
// character, and the text is NUL-terminated, so a BSTR can be read as a plain string.
using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;

// Returns a new copy of the NUL-terminated text, or null for null text or when memory runs out.
BSTR SysAllocString(LPCOLESTR text);
// Returns a new string of length characters copied from text; with null text the characters are zero.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// Frees a string from SysAllocString; null is allowed.
void SysFreeString(BSTR text);
// The string's length in characters, 0 for null.
UINT SysStringLen(BSTR text);

using VARTYPE = unsigned short;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_DISPATCH = 9;
constexpr VARTYPE VT_ERROR = 10;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_VARIANT = 12;
constexpr VARTYPE VT_UI4 = 19;
// Combined with a type: the variant points at a value of that type that the caller owns.
constexpr VARTYPE VT_BYREF = 0x4000;

using VARIANT_BOOL = short;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct IDispatch;

struct IRecordInfo;

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IDispatch* pdispVal;
        HRESULT scode;           // VT_ERROR; DISP_E_PARAMNOTFOUND marks an optional argument left out
        VARIANT* pvarVal;        // VT_BYREF | VT_VARIANT
        VARIANT_BOOL* pboolVal;  // VT_BYREF | VT_BOOL
        IDispatch** ppdispVal;   // VT_BYREF | VT_DISPATCH
        struct {
            void* pvRecord;
            IRecordInfo* pRecInfo;
        } brecVal;  // the widest member, which sets the variant's size
    };
};

// Marks the variant empty without looking at what it held.
void VariantInit(VARIANT* v);
// Frees what the variant holds (a BSTR, a reference to an object) and marks it empty.
// Returns E_INVALIDARG for null.
HRESULT VariantClear(VARIANT* v);

struct DISPPARAMS {
    VARIANT* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO;

// Kinds of Invoke call; a script's property read may carry both DISPATCH_METHOD and DISPATCH_PROPERTYGET.
constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;
constexpr WORD DISPATCH_PROPERTYPUT = 4;

struct ITypeInfo;

// Objects are never deleted through an interface pointer, so the destructors are protected and not virtual.
struct IUnknown {
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IDispatch : IUnknown {
    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
    virtual HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* exception, UINT* argError) = 0;

protected:
    ~IDispatch() = default;
};
