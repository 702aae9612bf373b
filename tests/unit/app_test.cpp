#include <gtest/gtest.h>

#include "app/rovid_uzav_evorad_app.h"

namespace {

TEST(CommandLine, UninstallSwitchAnywhereCaseSensitive)
{
    const struct {
        const char16_t* line;
        bool uninstall;
    } cases[] = {
        {u"/usr/bin/orvel-client", false},           {u"/usr/bin/orvel-client /uninst", true},
        {u"/usr/bin/orvel-client /uninstall", true},  // a longer word that begins with the switch
        {u"/usr/bin/orvel-client /UNINST", false},    // capitals start the client normally
        {u"/home/p/uninst/orvel-client", true},       // the program's own path counts too
        {u"/usr/bin/orvel-client uninst", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUninstallCommandLine(c.line), c.uninstall) << c.uninstall;
}

TEST(UninstallNotice, NamesTheFileAndFitsItsBuffer)
{
    EXPECT_EQ(UninstallNotice(u"client.exe"), u"client.exe 已成功卸载");
    const std::u16string longName(120, u'n');
    const std::u16string notice = UninstallNotice(longName);
    EXPECT_EQ(notice.size(), 99u);
    EXPECT_EQ(notice.substr(notice.size() - 6), u" 已成功卸载");
}

}  // namespace
