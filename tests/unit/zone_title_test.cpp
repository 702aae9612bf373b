/*
 * Checks that a zone title keeps to 99 code units and never ends in half a surrogate pair.
 */
#include <gtest/gtest.h>

#include "game/zone_title.h"
#include "platform/ours/text.h"

namespace {

TEST(ZoneTitle, FitsNinetyNineUnitsWithoutSplittingACharacter)
{
    const WString face = TEXT("\U0001F600");  // two code units
    // The prefix takes 2 units and the suffix 1, leaving 96 for the id. With 96 digits and the
    // pair, the pair would end at unit 100, so it is dropped whole.
    const struct {
        WString sid;
        WString title;
    } cases[] = {
        {TEXT("12"), TEXT("双线12区")},
        {TEXT(""), TEXT("双线区")},
        {WString(96, TEXT('7')), TEXT("双线") + WString(96, TEXT('7')) + TEXT("区")},  // exactly 99 units
        {WString(97, TEXT('7')), TEXT("双线") + WString(97, TEXT('7'))},               // the end is cut
        {WString(96, TEXT('7')) + face, TEXT("双线") + WString(96, TEXT('7'))},        // not inside the pair
        {WString(95, TEXT('7')) + face, TEXT("双线") + WString(95, TEXT('7')) + face},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoneTitle(c.sid), c.title) << c.sid.size();
}

}  // namespace
