/*
 * Builds the whole title first, then trims it.
 */
#include "game/zone_title.h"
#include "platform/ours/text.h"

namespace {

constexpr size_t kTitleUnits = 99;

bool IsHighSurrogate(WCHAR unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

WString ZoneTitle(const WString& sid)
{
    WString title = TEXT("双线") + sid + TEXT("区");
    if (title.size() <= kTitleUnits) return title;
    title.resize(kTitleUnits);
    // A cut at 99 units may split a pair; dropping its first half leaves 98.
    if (IsHighSurrogate(title.back())) title.pop_back();
    return title;
}
