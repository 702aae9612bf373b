// Cookie clearing on the system's own services, under Wine: it answers with what is left.
#include <gtest/gtest.h>

#include <string>

#include "platform/ours/browsing_data.h"
#include "platform/windows.h"

#include <wininet.h>

namespace {

std::wstring CookiesFor(const WCHAR* url)
{
    WCHAR text[1024] = {};
    DWORD size = static_cast<DWORD>(std::size(text));
    return InternetGetCookieExW(url, nullptr, text, &size, INTERNET_COOKIE_HTTPONLY, nullptr) ? text : L"";
}

}  // namespace

// A remembered account, a session's cookie and one that page script cannot see, at two paths: none is sent again,
// though the browser already holds them all in memory.
TEST(ClearBrowserCookies, NoCookieIsSentAgain)
{
    ASSERT_TRUE(InternetSetCookieW(L"http://orvel.test/", L"account", L"bob; expires=Sat, 01-Jan-2050 00:00:00 GMT"));
    ASSERT_TRUE(InternetSetCookieW(L"http://orvel.test/", L"session", L"42"));
    ASSERT_TRUE(InternetSetCookieExW(L"http://orvel.test/game/", L"token",
                                     L"7; expires=Sat, 01-Jan-2050 00:00:00 GMT; HttpOnly", INTERNET_COOKIE_HTTPONLY,
                                     0));
    const std::wstring before = CookiesFor(L"http://orvel.test/game/");
    for (const WCHAR* cookie : {L"token=7", L"account=bob", L"session=42"}) {
        ASSERT_NE(before.find(cookie), std::wstring::npos) << cookie;
    }

    EXPECT_TRUE(ClearBrowserCookies());
    EXPECT_EQ(CookiesFor(L"http://orvel.test/game/"), L"");
    EXPECT_EQ(CookiesFor(L"http://orvel.test/"), L"");
}
