#include <gtest/gtest.h>

#include "browser/session_address.h"
#include "platform/ours/text.h"

namespace {

TEST(SessionAddress, MarkersDecideWhetherTheLoginIsDone)
{
    const struct {
        const WCHAR* address;
        bool session;
    } cases[] = {
        {TEXT("about:blank"), false},
        {TEXT("http://h/Game/play.html?uid=1&token=ab&sid=12&acc=bob&isclient=1"), true},
        {TEXT("uid=1&token=ab&sid=12&isclient=1"), false},            // a marker at the very start does not count
        {TEXT("http://h/?UID=1&token=ab&sid=12&isclient=1"), false},  // markers are case-sensitive
        {TEXT("http://h/?uid=1&token=ab&sid=12&isClient=1"), false},
        {TEXT("http://h/fluid/tokens/side?isclientele"), true},  // inside longer words they count
        {TEXT("http://h/?uid=1&token=ab&isclient=1"), false},    // "sid" missing
        {TEXT("http://h/#uid&token&sid&isclient"), true},        // in the fragment too
        {TEXT("HTTPS://h/?uid&token&sid&isclient"), true},       // schemes ignore case
        // Only web addresses hand off, whatever another scheme carries.
        {TEXT("data:text/html,<p>uid token sid isclient"), false},
        {TEXT("about:blank?uid&token&sid&isclient"), false},
        {TEXT("javascript:'uid token sid isclient'"), false},
        {TEXT("file:///tmp/uid/token/sid/isclient"), false},
        {TEXT("blob:http://h/uid-token-sid-isclient"), false},
        {TEXT("httpx://h/?uid&token&sid&isclient"), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(IsSessionAddress(cases[i].address), cases[i].session) << i;
}

TEST(SessionAddress, ValuesAreTakenVerbatimUpToTheNextAmpersand)
{
    const WString longValue(99, TEXT('9'));
    const struct {
        WString address;
        WString key;
        WString value;
    } cases[] = {
        {TEXT("http://h/?uid=1&token=t&sid=12&acc=bob&isclient=1"), TEXT("sid="), TEXT("12")},
        {TEXT("http://h/?uid=1&token=t&sid=12&acc=bob&isclient=1"), TEXT("acc="), TEXT("bob")},
        {TEXT("http://h/?uid=1&tokensid&isclient"), TEXT("sid="), TEXT("")},                // no "sid=" at all
        {TEXT("http://h/?uid=1&token=t&xsid=7&sid=12&isclient"), TEXT("sid="), TEXT("7")},  // the first "...sid=" wins
        {TEXT("http://h/?uid=1&acc=&sid=1&token&isclient"), TEXT("acc="), TEXT("")},        // "acc=&" is empty
        {TEXT("http://h/?uid=1&token&isclient&sid=12"), TEXT("sid="), TEXT("12")},  // a value at the end runs to it
        {TEXT("http://h/?acc=%E5%BC%A0+A&uid&token&sid&isclient"), TEXT("acc="), TEXT("%E5%BC%A0+A")},
        {TEXT("http://h/?uid&token&isclient&sid=") + longValue, TEXT("sid="), longValue},  // 99 units whole
    };
    for (const auto& c : cases) EXPECT_EQ(SessionValue(c.address, c.key), c.value);
}

}  // namespace
