#include <gtest/gtest.h>

#include "browser/session_address.h"

namespace {

TEST(SessionAddress, MarkersDecideWhetherTheLoginIsDone)
{
    const struct {
        const char16_t* address;
        bool session;
    } cases[] = {
        {u"about:blank", false},
        {u"http://h/Game/play.html?uid=1&token=ab&sid=12&acc=bob&isclient=1", true},
        {u"uid=1&token=ab&sid=12&isclient=1", false},            // a marker at the very start does not count
        {u"http://h/?UID=1&token=ab&sid=12&isclient=1", false},  // markers are case-sensitive
        {u"http://h/?uid=1&token=ab&sid=12&isClient=1", false},
        {u"http://h/fluid/tokens/side?isclientele", true},  // inside longer words they count
        {u"http://h/?uid=1&token=ab&isclient=1", false},    // "sid" missing
        {u"http://h/#uid&token&sid&isclient", true},        // in the fragment too
        {u"HTTPS://h/?uid&token&sid&isclient", true},       // schemes ignore case
        // Only web addresses hand off, whatever another scheme carries.
        {u"data:text/html,<p>uid token sid isclient", false},
        {u"about:blank?uid&token&sid&isclient", false},
        {u"javascript:'uid token sid isclient'", false},
        {u"file:///tmp/uid/token/sid/isclient", false},
        {u"blob:http://h/uid-token-sid-isclient", false},
        {u"httpx://h/?uid&token&sid&isclient", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(IsSessionAddress(cases[i].address), cases[i].session) << i;
}

TEST(SessionAddress, ValuesAreTakenVerbatimUpToTheNextAmpersand)
{
    const std::u16string longValue(99, u'9');
    const struct {
        std::u16string address;
        std::u16string key;
        std::u16string value;
    } cases[] = {
        {u"http://h/?uid=1&token=t&sid=12&acc=bob&isclient=1", u"sid=", u"12"},
        {u"http://h/?uid=1&token=t&sid=12&acc=bob&isclient=1", u"acc=", u"bob"},
        {u"http://h/?uid=1&tokensid&isclient", u"sid=", u""},                // no "sid=" at all
        {u"http://h/?uid=1&token=t&xsid=7&sid=12&isclient", u"sid=", u"7"},  // the first "...sid=" wins
        {u"http://h/?uid=1&acc=&sid=1&token&isclient", u"acc=", u""},        // "acc=&" is empty
        {u"http://h/?uid=1&token&isclient&sid=12", u"sid=", u"12"},          // a value at the end runs to it
        {u"http://h/?acc=%E5%BC%A0+A&uid&token&sid&isclient", u"acc=", u"%E5%BC%A0+A"},
        {u"http://h/?uid&token&isclient&sid=" + longValue, u"sid=", longValue},  // 99 units whole
    };
    for (const auto& c : cases) EXPECT_EQ(SessionValue(c.address, c.key), c.value);
}

}  // namespace
