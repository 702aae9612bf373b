/*
 * Tests the COM object that answers name lookups and property reads, together with the string
 * comparison CompareStringW. Lookups turn names into ids, Invoke turns one id into a text, and the
 * last tests cover interfaces and the reference count. The objects live on the stack, so no count
 * may make them free themselves. Outputs are filled with known values beforehand, which shows
 * whether a call wrote to them.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "browser/imp_idispatch.h"
#include "platform/ours/text.h"
#include "platform/strings.h"
#include "tests/unit/external_names_table.h"

namespace {

constexpr DISPID kUntouchedId = 777;

// A variant holding something else, to show whether Invoke wrote to it.
VARIANT Sentinel()
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = 42;
    return v;
}

TEST(ExternalNameLookup, EveryCaseOfTheTable)
{
    CImpIDispatch object;
    IDispatch& dispatch = object;
    for (const ExternalNameCase& c : ExternalNameCases()) {
        // Copied because the call takes pointers to writable characters and the table is const.
        // The pointers lead into these strings, which must stay unchanged until the call is over.
        std::vector<WString> names = c.names;
        std::vector<LPOLESTR> pointers;
        for (WString& name : names) pointers.push_back(name.data());
        std::vector<DISPID> ids(names.size(), kUntouchedId);
        HRESULT hr = dispatch.GetIDsOfNames(IID_NULL, pointers.data(), static_cast<UINT>(pointers.size()),
                                            LOCALE_USER_DEFAULT, ids.data());
        EXPECT_EQ(hr, c.result) << c.label;
        // Compared after failures too, since the table also fixes what the ids hold then.
        EXPECT_EQ(ids, c.ids) << c.label;
    }
}

// Names that end right before unreadable memory: reading past a short name's end would crash here.
TEST(ExternalNameLookup, ShortNamesAreNotReadPastTheirEnd)
{
    const long page = sysconf(_SC_PAGESIZE);
    void* memory = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* guard = static_cast<char*>(memory) + page;
    // The second page becomes unreadable, so the first unit past the names faults on any access.
    ASSERT_EQ(mprotect(guard, page, PROT_NONE), 0);
    auto* end = reinterpret_cast<WCHAR*>(guard);
    // Filled backwards from the guard page: "x" with its terminator, then an empty string whose
    // terminator is the last readable unit. Looking at a second character of the empty name would
    // already touch the guard.
    end[-3] = TEXT('x');
    end[-2] = 0;  // "x"
    end[-1] = 0;  // ""
    LPOLESTR names[] = {end - 3, end - 1};
    DISPID ids[] = {kUntouchedId, kUntouchedId};

    CImpIDispatch object;
    EXPECT_EQ(object.GetIDsOfNames(IID_NULL, names, 2, LOCALE_USER_DEFAULT, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);
    munmap(memory, 2 * page);
}

TEST(ExternalNameComparison, WidthFoldsButCaseCounts)
{
    // A length of -1 means the string runs to its terminator; otherwise that many units count, so
    // "xxyyzz" with 3 is compared as "xxy".
    struct Case {
        LPCWSTR a;
        int na;
        LPCWSTR b;
        int nb;
        DWORD flags;
        int expected;
    };
    // Letters are ordered before case: "apple" precedes "Banana" and "a" precedes "A", though
    // plain code values would give the reverse for both. Folding width takes U+FF01 to U+FF5E down
    // by 0xFEE0, so U+FF01 becomes 0x21, "!", and U+3000 becomes a space. The last three rows
    // expect 0, which reports a failed call and not an order.
    const Case cases[] = {
        {TEXT("abc"), -1, TEXT("abc"), -1, 0, CSTR_EQUAL},
        {TEXT("xxyyzz"), 3, TEXT("xxy"), -1, 0, CSTR_EQUAL},
        {TEXT("ab"), -1, TEXT("abc"), -1, 0, CSTR_LESS_THAN},
        {TEXT("apple"), -1, TEXT("Banana"), -1, 0, CSTR_LESS_THAN},
        {TEXT("b"), -1, TEXT("a"), -1, 0, CSTR_GREATER_THAN},
        {TEXT("a"), -1, TEXT("A"), -1, NORM_IGNOREWIDTH, CSTR_LESS_THAN},
        {TEXT("\uFF01\uFF5E\u3000"), -1, TEXT("!~ "), -1, NORM_IGNOREWIDTH, CSTR_EQUAL},
        {TEXT("\uFF01"), -1, TEXT("!"), -1, 0, CSTR_GREATER_THAN},
        // Just outside the full-width block.
        {TEXT("\uFF00"), -1, TEXT(" "), -1, NORM_IGNOREWIDTH, CSTR_GREATER_THAN},
        {TEXT("\uFF5F"), -1, TEXT("\x7F"), -1, NORM_IGNOREWIDTH, CSTR_GREATER_THAN},
        {nullptr, 0, TEXT("a"), -1, 0, 0},
        {TEXT("a"), -2, TEXT("a"), -1, 0, 0},
        {TEXT("a"), -1, TEXT("a"), -1, 0x10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, c.flags, c.a, c.na, c.b, c.nb), c.expected)
            << "case " << (&c - cases);
}

TEST(ExternalInvoke, OnlyAPropertyReadGivesTheText)
{
    struct Case {
        DISPID id;
        WORD flags;
        bool givesText;
    };
    // The read flag counts even when combined with the method flag, as script engines may send
    // both. The id must be exactly 12345: neither its neighbour 12346 nor 0 gives the text.
    const Case cases[] = {
        {12345, DISPATCH_PROPERTYGET, true},
        {12345, DISPATCH_PROPERTYGET | DISPATCH_METHOD, true},
        {12345, DISPATCH_METHOD, false},
        {12345, DISPATCH_PROPERTYPUT, false},
        {DISPID_UNKNOWN, DISPATCH_PROPERTYGET, false},
        {0, DISPATCH_PROPERTYGET | DISPATCH_METHOD, false},
        {12346, DISPATCH_PROPERTYGET, false},
    };
    CImpIDispatch object;
    IDispatch& dispatch = object;
    DISPPARAMS params = {nullptr, nullptr, 0, 0};
    for (const Case& c : cases) {
        VARIANT result = Sentinel();
        // The call reports S_OK even when it gives nothing, so only the result variant tells the
        // cases apart.
        EXPECT_EQ(dispatch.Invoke(c.id, IID_NULL, LOCALE_USER_DEFAULT, c.flags, &params, &result, nullptr, nullptr),
                  S_OK)
            << c.id << " " << c.flags;
        if (c.givesText) {
            ASSERT_EQ(result.vt, VT_BSTR) << c.flags;
            EXPECT_EQ(SysStringLen(result.bstrVal), 6u);
            EXPECT_EQ(WString(result.bstrVal), TEXT("Wibble"));
            // The returned string belongs to the caller, who frees it here.
            VariantClear(&result);
        } else {
            EXPECT_EQ(result.vt, VT_I4) << c.id << " " << c.flags;
            EXPECT_EQ(result.lVal, 42);
        }
    }
    // A caller may pass no place for the result, even for the read that would fill it.
    EXPECT_EQ(
        dispatch.Invoke(12345, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &params, nullptr, nullptr, nullptr),
        S_OK);
}

TEST(ExternalDispatch, AnswersOnlyForItsOwnInterfaces)
{
    CImpIDispatch object;
    for (const IID& iid : {IID_IUnknown, IID_IDispatch}) {
        void* out = nullptr;
        EXPECT_EQ(object.QueryInterface(iid, &out), S_OK);
        // Both interfaces must come back as the same pointer.
        EXPECT_EQ(out, static_cast<IDispatch*>(&object));
    }
    // The count starts at 0: two successful queries make it 2 and this call 3.
    EXPECT_EQ(object.AddRef(), 3u);  // one for each interface handed out

    // Preset to something other than null, so that the null found afterwards must have been
    // written by the refused query.
    void* out = &object;
    EXPECT_EQ(object.QueryInterface(IID_IDispatchEx, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(object.QueryInterface(IID_IDispatch, nullptr), E_POINTER);
    // One more than before, so neither failed query took a reference.
    EXPECT_EQ(object.AddRef(), 4u);

    UINT count = 99;
    // Only a recognisable value to compare afterwards; it is never followed as a type info
    // pointer.
    ITypeInfo* info = reinterpret_cast<ITypeInfo*>(&count);
    EXPECT_EQ(object.GetTypeInfoCount(&count), E_NOTIMPL);
    EXPECT_EQ(object.GetTypeInfo(0, LOCALE_USER_DEFAULT, &info), E_NOTIMPL);
    EXPECT_EQ(count, 99u);
    EXPECT_EQ(info, reinterpret_cast<ITypeInfo*>(&count));
}

TEST(ExternalDispatch, CountGoesBelowZeroWithoutFreeing)
{
    CImpIDispatch object;
    EXPECT_EQ(object.AddRef(), 1u);
    EXPECT_EQ(object.AddRef(), 2u);
    EXPECT_EQ(object.Release(), 1u);
    EXPECT_EQ(object.Release(), 0u);
    // Release returns an unsigned number, so one below zero arrives as 0xFFFFFFFF and is read as
    // signed to compare with -1.
    EXPECT_EQ(static_cast<LONG>(object.Release()), -1);
    EXPECT_EQ(static_cast<LONG>(object.Release()), -2);
    EXPECT_EQ(object.AddRef(), static_cast<ULONG>(-1));

    // The object must still answer after its count has passed zero. This call also passes no
    // parameter block, unlike the reads above.
    VARIANT result = Sentinel();
    object.Invoke(12345, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, nullptr, &result, nullptr, nullptr);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(WString(result.bstrVal), TEXT("Wibble"));
    VariantClear(&result);
}

}  // namespace
