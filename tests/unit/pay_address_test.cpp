/*
 * Checks the address PayPageAddress builds from a server id and an account, and the change of a
 * hot-key control's flags into RegisterHotKey modifiers. Each test walks a table of inputs and
 * expected results. The site address comes from the environment variable ORVEL_SITE, which the two
 * objects at namespace scope name for one test each, by its full name.
 */
#include <gtest/gtest.h>

#include "game/boss_key.h"
#include "game/pay_address.h"
#include "platform/hotkey.h"
#include "platform/ours/text.h"
#include "tests/support/test_variables.h"

namespace {

constexpr WCHAR kPay[] = TEXT("http://127.0.0.1:8079/Pay/index/game_id/79.html");

struct PayCase {
    WString serverId, account, expected;
};

const TestVariables kSite("PayPageAddress.AppendsTheStoredValuesExactly", {{"ORVEL_SITE", "http://127.0.0.1:8079"}});
// This site already holds a '?', so the path lands inside the value of "via" and "server" has to
// follow with '&'.
const TestVariables kSiteWithQuery("PayPageAddress.AQueryInTheSiteAddressIsContinuedWithAnAmpersand",
                                   {{"ORVEL_SITE", "http://127.0.0.1:8079/?via="}});

TEST(PayPageAddress, AppendsTheStoredValuesExactly)
{
    const WString pay = kPay;
    const WString longId(99, TEXT('9')), longAccount(99, TEXT('a'));
    // Whichever value comes first takes '?', and '&' stands only between two values. The "%20" and
    // '&' inside the values come through unescaped.
    const PayCase cases[] = {
        {TEXT(""), TEXT(""), pay},
        {TEXT("12"), TEXT(""), pay + TEXT("?server=12")},
        {TEXT(""), TEXT("bob"), pay + TEXT("?account=bob")},
        {TEXT("12"), TEXT("bob"), pay + TEXT("?server=12&account=bob")},
        {TEXT("1%202"), TEXT("b%20o&b"), pay + TEXT("?server=1%202&account=b%20o&b")},
        {longId, longAccount, pay + TEXT("?server=") + longId + TEXT("&account=") + longAccount},
    };
    for (const PayCase& c : cases) EXPECT_EQ(PayPageAddress(c.serverId, c.account), c.expected);
}

TEST(PayPageAddress, AQueryInTheSiteAddressIsContinuedWithAnAmpersand)
{
    EXPECT_EQ(PayPageAddress(TEXT("12"), TEXT("")),
              TEXT("http://127.0.0.1:8079/?via=/Pay/index/game_id/79.html&server=12"));
}

TEST(BossKeyModifiers, ShiftCtrlAndAltTranslateAndTheExtendedFlagIsDropped)
{
    // A plain copy of the bits would fail: HOTKEYF_SHIFT is 1 but MOD_SHIFT is 4, HOTKEYF_ALT is 4
    // but MOD_ALT is 1, and HOTKEYF_EXT has the value of MOD_WIN, 8.
    const std::pair<WORD, UINT> cases[] = {
        {0, 0},
        {HOTKEYF_SHIFT, MOD_SHIFT},
        {HOTKEYF_CONTROL, MOD_CONTROL},
        {HOTKEYF_ALT, MOD_ALT},
        {HOTKEYF_EXT, 0},
        {HOTKEYF_CONTROL | HOTKEYF_ALT, MOD_CONTROL | MOD_ALT},
        {HOTKEYF_SHIFT | HOTKEYF_CONTROL | HOTKEYF_ALT | HOTKEYF_EXT, MOD_SHIFT | MOD_CONTROL | MOD_ALT},
    };
    for (const auto& [flags, modifiers] : cases) EXPECT_EQ(TranslateHotkeyModifiers(flags), modifiers) << flags;
}

}  // namespace
