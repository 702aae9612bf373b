#include <gtest/gtest.h>

#include "app/rovid_uzav_evorad_app.h"
#include "platform/ours/text.h"

namespace {

TEST(CommandLine, UninstallSwitchAnywhereCaseSensitive)
{
    const struct {
        const WCHAR* line;
        bool uninstall;
    } cases[] = {
        {TEXT("/usr/bin/orvel-client"), false},           {TEXT("/usr/bin/orvel-client /uninst"), true},
        {TEXT("/usr/bin/orvel-client /uninstall"), true},  // a longer word that begins with the switch
        {TEXT("/usr/bin/orvel-client /UNINST"), false},    // capitals start the client normally
        {TEXT("/home/p/uninst/orvel-client"), true},       // the program's own path counts too
        {TEXT("/usr/bin/orvel-client uninst"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUninstallCommandLine(c.line), c.uninstall) << c.uninstall;
}

TEST(UninstallNotice, NamesTheFileAndFitsItsBuffer)
{
    EXPECT_EQ(UninstallNotice(TEXT("client.exe")), TEXT("client.exe 已成功卸载"));
    const WString longName(120, TEXT('n'));
    const WString notice = UninstallNotice(longName);
    EXPECT_EQ(notice.size(), 99u);
    EXPECT_EQ(notice.substr(notice.size() - 6), TEXT(" 已成功卸载"));
}

}  // namespace
