#include <gtest/gtest.h>

#include "game/zone_title.h"

namespace {

TEST(ZoneTitle, FitsNinetyNineUnitsWithoutSplittingACharacter)
{
    const std::u16string face = u"\U0001F600";  // two code units
    const struct {
        std::u16string sid;
        std::u16string title;
    } cases[] = {
        {u"12", u"双线12区"},
        {u"", u"双线区"},
        {std::u16string(96, u'7'), u"双线" + std::u16string(96, u'7') + u"区"},  // exactly 99 units
        {std::u16string(97, u'7'), u"双线" + std::u16string(97, u'7')},          // the end is cut
        {std::u16string(96, u'7') + face, u"双线" + std::u16string(96, u'7')},   // not inside the pair
        {std::u16string(95, u'7') + face, u"双线" + std::u16string(95, u'7') + face},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoneTitle(c.sid), c.title) << c.sid.size();
}

}  // namespace
