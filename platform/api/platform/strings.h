// Locale-aware string comparison.
#pragma once

#include "platform/types.h"

using LCID = DWORD;

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

// Comparison flags.
constexpr DWORD NORM_IGNOREWIDTH = 0x00020000;

// Results of CompareStringW.
constexpr int CSTR_LESS_THAN = 1;
constexpr int CSTR_EQUAL = 2;
constexpr int CSTR_GREATER_THAN = 3;

// Compares n1 characters of s1 with n2 characters of s2; a count of -1 means up to the terminating NUL.
// Every locale sorts the same way: letters alphabetically first, then lower case before upper case
// (ASCII letters only). NORM_IGNOREWIDTH treats the full-width forms U+FF01..U+FF5E and the ideographic
// space U+3000 as their ASCII counterparts. Returns 0 for a null string, a count below -1 or any other flag.
int CompareStringW(LCID locale, DWORD flags, LPCWSTR s1, int n1, LPCWSTR s2, int n2);
