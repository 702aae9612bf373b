#include <gtest/gtest.h>

#include <cstdlib>

#include "game/boss_key.h"
#include "game/pay_address.h"
#include "platform/hotkey.h"

namespace {

constexpr char16_t kPay[] = u"http://127.0.0.1:8079/Pay/index/game_id/79.html";

struct PayCase {
    std::u16string serverId, account, expected;
};

TEST(PayPageAddress, AppendsTheStoredValuesExactly)
{
    setenv("ORVEL_SITE", "http://127.0.0.1:8079", 1);
    const std::u16string pay = kPay;
    const std::u16string longId(99, u'9'), longAccount(99, u'a');
    const PayCase cases[] = {
        {u"", u"", pay},
        {u"12", u"", pay + u"?server=12"},
        {u"", u"bob", pay + u"?account=bob"},
        {u"12", u"bob", pay + u"?server=12&account=bob"},
        {u"1%202", u"b%20o&b", pay + u"?server=1%202&account=b%20o&b"},
        {longId, longAccount, pay + u"?server=" + longId + u"&account=" + longAccount},
    };
    for (const PayCase& c : cases) EXPECT_EQ(PayPageAddress(c.serverId, c.account), c.expected);
}

TEST(PayPageAddress, AQueryInTheSiteAddressIsContinuedWithAnAmpersand)
{
    setenv("ORVEL_SITE", "http://127.0.0.1:8079/?via=", 1);
    EXPECT_EQ(PayPageAddress(u"12", u""), u"http://127.0.0.1:8079/?via=/Pay/index/game_id/79.html&server=12");
}

TEST(BossKeyModifiers, ShiftCtrlAndAltTranslateAndTheExtendedFlagIsDropped)
{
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
