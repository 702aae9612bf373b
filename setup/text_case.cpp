/*
 * Compares two texts unit by unit after raising a to z by 0x20 less, so texts of different lengths
 * never match.
 */
#include "setup/text_case.h"

#include <algorithm>

namespace {

WCHAR Upper(WCHAR unit) { return unit >= TEXT('a') && unit <= TEXT('z') ? static_cast<WCHAR>(unit - 0x20) : unit; }

}  // namespace

bool EqualIgnoringCase(WStringView first, WStringView second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](WCHAR a, WCHAR b) { return Upper(a) == Upper(b); });
}
