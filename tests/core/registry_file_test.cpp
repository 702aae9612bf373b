#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/emulator/registry_file.h"

namespace {

std::string Crlf(std::string_view text)
{
    std::string result;
    for (char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

// Key names compare without case, as Windows compares them: a file that spells one key two ways holds one key, kept
// with the spelling that came first.
TEST(RegistryFile, KeysSpelledTwoWaysAreOneKey)
{
    const auto read =
        core::ParseRegistryFile(Crlf("REGEDIT4\n\n[HKEY_CURRENT_USER\\a]\n\n[HKEY_CURRENT_USER\\A\\b]\n\n"));
    ASSERT_TRUE(read);
    EXPECT_EQ(core::FormatRegistryFile(*read), Crlf("REGEDIT4\n\n[HKEY_CURRENT_USER\\a\\b]\n\n"));
}

}  // namespace
