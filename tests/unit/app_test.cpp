/*
 * Checks two text functions without opening a window: one recognises the uninstall switch in a
 * command line, the other builds the notice shown after uninstalling.
 */
#include <gtest/gtest.h>

#include "app/rovid_uzav_evorad_app.h"
#include "platform/ours/text.h"

namespace {

// The switch is a whole argument after the program's path, in any case, quoted or not.
TEST(CommandLine, TheUninstallSwitchIsAWholeArgumentInAnyCase)
{
    // The false rows are near misses: a longer word, the switch inside another argument or the
    // path, and a quoted argument that goes on after it.
    const struct {
        const WCHAR* line;
        bool uninstall;
    } cases[] = {
        {TEXT("orvel-client"), false},
        {TEXT("orvel-client /uninst"), true},
        {TEXT("orvel-client /UNINST"), true},
        {TEXT("orvel-client /Uninst"), true},
        {TEXT("\"C:\\Program Files\\orvel-client.exe\" \"/uninst\""), true},
        {TEXT("orvel-client --x /uninst"), true},
        {TEXT("orvel-client /uninstall"), false},
        {TEXT("orvel-client --page=http://x/uninst"), false},
        {TEXT("orvel-client \"/uninst x\""), false},
        {TEXT("orvel-client uninst"), false},
        {TEXT("/home/p/uninst/orvel-client"), false},
        {TEXT("/uninst"), false},  // the program's own path, not a switch
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(IsUninstallCommandLine(cases[i].line), cases[i].uninstall) << i;
}

TEST(UninstallNotice, NamesTheFileAndFitsItsBuffer)
{
    // A short name is kept whole.
    EXPECT_EQ(UninstallNotice(TEXT("client.exe")), TEXT("client.exe 已成功卸载"));
    const WString longName(120, TEXT('n'));
    const WString notice = UninstallNotice(longName);
    // The ending is a space and five characters, so 93 of the 120 name characters remain: 93 + 6 =
    // 99. The name is cut, never the ending.
    EXPECT_EQ(notice.size(), 99u);
    EXPECT_EQ(notice.substr(notice.size() - 6), TEXT(" 已成功卸载"));
}

}  // namespace
