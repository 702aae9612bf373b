// The web extension the executable carries, as written out for WebKit's web processes. That pages really get
// window.external from it is the browser control's tests' part.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/linux/web_extension_copy.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/file_contents.h"

namespace {

TEST(WebExtensionCopy, IsTheBuiltExtensionInAPrivateFolderAndIsRepaired)
{
    const std::string built = ReadAll(ORVEL_WEB_EXTENSION_FILE);
    ASSERT_FALSE(built.empty());
    const std::string folder = WriteWebExtension();
    const std::string builds = TestHome() + "/cache/orvel-client/web-extensions";
    ASSERT_EQ(folder.substr(0, builds.size() + 1), builds + "/");
    const std::string file = folder + "/" + kWebExtensionFileName;
    EXPECT_TRUE(ReadAll(file) == built);
    for (const std::string& level : {TestHome() + "/cache/orvel-client", builds, folder}) {
        EXPECT_EQ(ModeOf(level), 0700) << level;
    }

    // A copy cut short or changed by someone is not trusted, and a folder opened up is closed again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << built.substr(0, built.size() / 2);
    chmod(folder.c_str(), 0777);
    chmod(builds.c_str(), 0755);
    EXPECT_EQ(WriteWebExtension(), folder);
    EXPECT_TRUE(ReadAll(file) == built);
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(ModeOf(builds), 0700);
}

}  // namespace
