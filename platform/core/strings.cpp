/*
 * Compares UTF-16 strings in two passes over their common length: first by letters with ASCII case
 * folded, then, if the lengths match too, by case alone.
 */
#include "platform/strings.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr DWORD kSupportedFlags = NORM_IGNOREWIDTH;

// Full-width forms run parallel to ASCII: 0xFF21 - 0xFF01 + 0x21 = 0x41, "A". The ideographic
// space lies outside that run.
char16_t FoldWidth(char16_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char16_t>(c - 0xFF01 + 0x21);
    if (c == 0x3000) return u' ';
    return c;
}

char16_t FoldCase(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }

int Compared(int difference)
{
    if (difference < 0) return CSTR_LESS_THAN;
    return difference > 0 ? CSTR_GREATER_THAN : CSTR_EQUAL;
}

}  // namespace

int CompareStringW(LCID, DWORD flags, LPCWSTR s1, int n1, LPCWSTR s2, int n2)
{
    // 0 means failure, apart from the CSTR_ results. A length of -1 marks a null-terminated
    // string.
    if (!s1 || !s2 || n1 < -1 || n2 < -1 || (flags & ~kSupportedFlags)) return 0;
    std::u16string_view a = n1 < 0 ? std::u16string_view(s1) : std::u16string_view(s1, n1);
    std::u16string_view b = n2 < 0 ? std::u16string_view(s2) : std::u16string_view(s2, n2);
    auto width = [flags](char16_t c) { return (flags & NORM_IGNOREWIDTH) ? FoldWidth(c) : c; };

    // Letters first, case second, so that "apple" sorts before "Banana" and "a" just before "A".
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        int d = FoldCase(width(a[i])) - FoldCase(width(b[i]));
        if (d != 0) return Compared(d);
    }
    if (a.size() != b.size()) return Compared(a.size() < b.size() ? -1 : 1);
    // Lower case sorts first: "a" against "A" gives 0 - 1 = -1, so CSTR_LESS_THAN.
    for (size_t i = 0; i < common; ++i) {
        int d = int(IsUpper(width(a[i]))) - int(IsUpper(width(b[i])));
        if (d != 0) return Compared(d);
    }
    return CSTR_EQUAL;
}
