/*
 * Compares two wide strings code unit by code unit, without locale tables: the locale argument is
 * ignored and only ASCII letters have their case folded.
 */
#include "platform/strings.h"
#include "platform/ours/text.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr DWORD kSupportedFlags = NORM_IGNOREWIDTH;

WCHAR FoldWidth(WCHAR c)
{
    // The fullwidth forms keep ASCII order, so one offset serves them all: 0xFF21 becomes 0x41,
    // "A".
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<WCHAR>(c - 0xFF01 + 0x21);
    if (c == 0x3000) return TEXT(' ');
    return c;
}

WCHAR FoldCase(WCHAR c) { return c >= TEXT('A') && c <= TEXT('Z') ? static_cast<WCHAR>(c - TEXT('A') + TEXT('a')) : c; }

bool IsUpper(WCHAR c) { return c >= TEXT('A') && c <= TEXT('Z'); }

int Compared(int difference)
{
    if (difference < 0) return CSTR_LESS_THAN;
    return difference > 0 ? CSTR_GREATER_THAN : CSTR_EQUAL;
}

}  // namespace

int CompareStringW(LCID, DWORD flags, LPCWSTR s1, int n1, LPCWSTR s2, int n2)
{
    // Zero means failure and differs from all three comparison results. A length of -1 marks a
    // null-terminated string.
    if (!s1 || !s2 || n1 < -1 || n2 < -1 || (flags & ~kSupportedFlags)) return 0;
    WStringView a = n1 < 0 ? WStringView(s1) : WStringView(s1, n1);
    WStringView b = n2 < 0 ? WStringView(s2) : WStringView(s2, n2);
    auto width = [flags](WCHAR c) { return (flags & NORM_IGNOREWIDTH) ? FoldWidth(c) : c; };

    // Letters first, case second, so that "apple" sorts before "Banana" and "a" just before "A".
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        int d = FoldCase(width(a[i])) - FoldCase(width(b[i]));
        if (d != 0) return Compared(d);
    }
    // Length decides before case does, so "AB" sorts before "abc" although capitals otherwise come
    // second.
    if (a.size() != b.size()) return Compared(a.size() < b.size() ? -1 : 1);
    for (size_t i = 0; i < common; ++i) {
        int d = int(IsUpper(width(a[i]))) - int(IsUpper(width(b[i])));
        if (d != 0) return Compared(d);
    }
    return CSTR_EQUAL;
}
