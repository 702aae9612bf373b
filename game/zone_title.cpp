#include "game/zone_title.h"

namespace {

constexpr size_t kTitleUnits = 99;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

std::u16string ZoneTitle(const std::u16string& sid)
{
    std::u16string title = u"双线" + sid + u"区";
    if (title.size() <= kTitleUnits) return title;
    title.resize(kTitleUnits);
    if (IsHighSurrogate(title.back())) title.pop_back();
    return title;
}
