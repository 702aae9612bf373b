#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/shell.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/test_variables.h"

namespace {

std::string Read(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// xdg-open is looked for in the home's bin folder first; no system folder either, so that a browser installed on
// this machine is not found.
const TestVariables kOwnXdgOpen("ShellOpen.WithNoDefaultBrowserTheAddressGoesToXdgOpen", [](const std::string& home) {
    return Variables{{"PATH", home + "/bin:" + std::getenv("PATH")}, {"XDG_DATA_DIRS", home + "/no-system-data"}};
});

// With no default browser set up, the address goes to xdg-open as one argument, with its shell characters intact.
TEST(ShellOpen, WithNoDefaultBrowserTheAddressGoesToXdgOpen)
{
    const std::string bin = TestHome() + "/bin", log = TestHome() + "/xdg-open.txt";
    mkdir(bin.c_str(), 0700);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << log << "'\n";
    chmod((bin + "/xdg-open").c_str(), 0755);

    const WCHAR* address = TEXT("https://example.test/a b?x=1;y=$(id)&z='q'");
    EXPECT_GT(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, TEXT("open"), address, nullptr, nullptr, 1)), 32);
    EXPECT_TRUE(PumpUntil([&] { return !Read(log).empty(); }));
    EXPECT_EQ(Read(log), "1|https://example.test/a b?x=1;y=$(id)&z='q'\n");
}

}  // namespace
