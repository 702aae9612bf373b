// The special folders as the XDG variables and user-dirs.dirs name them, read afresh at every call.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/utf.h"
#include "platform/shell_folders.h"
#include "tests/support/test_home.h"
#include "tests/support/file_contents.h"

namespace {

namespace fs = std::filesystem;

// Sets the variables for one case and puts the fixture's values back afterwards.
class ScopedEnvironment {
public:
    // Remembers each named variable's present value, then sets the new one; variables the map
    // leaves out are not touched. The destructor uses the same Set to put the old values back, so
    // nested scopes undo themselves in reverse order.
    explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values)
    {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // Copied into a string before Set runs, since changing the variable may invalidate the
            // pointer getenv returned. A variable that did not exist is kept as nullopt, so that
            // the destructor unsets it again.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            Set(name, value);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_) Set(name, value);
    }
    // A copy would restore the same variables a second time, at another moment.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Set(const std::string& name, const std::optional<std::string>& value)
    {
        if (value) {
            // An empty string is set as an empty value, not unset; the case with an empty
            // XDG_DATA_HOME depends on the difference.
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

// The folder's path through the item list, as the client reads it; nullopt when the call fails.
std::optional<std::string> SpecialFolder(int folder)
{
    LPITEMIDLIST list = nullptr;
    const HRESULT result = SHGetSpecialFolderLocation(nullptr, folder, &list);
    if (FAILED(result)) {
        // A failed call must give exactly this code and leave the list null. Being EXPECTs, the
        // checks record a mismatch and still let the caller compare the nullopt.
        EXPECT_EQ(result, E_FAIL);
        EXPECT_EQ(list, nullptr);
        return std::nullopt;
    }
    WCHAR path[260] = {};
    const BOOL read = SHGetPathFromIDListW(list, path);
    // Freed before the result is checked, so the list is released whether or not the path could be
    // read.
    CoTaskMemFree(list);
    EXPECT_TRUE(read);
    return ToUtf8(path);
}

struct Case {
    const char* what;
    int folder;
    // Variable values; "@" stands for the case's own fresh folder, and nullopt unsets the variable.
    std::map<std::string, std::optional<std::string>> environment;
    // user-dirs.dirs in the case's $XDG_CONFIG_HOME, or in @/home/.config when that variable is unset or relative.
    const char* userDirs;
    // Expected path under the case's folder, or nullopt for a failure.
    std::optional<std::string> expected;
};

std::string Expand(const std::string& value, const std::string& root)
{
    // Only a leading "@" is replaced: with root "/t/folders-1", "@/data" becomes
    // "/t/folders-1/data", while the relative "data" stays as it is, which the relative cases
    // need.
    return value.starts_with("@") ? root + value.substr(1) : value;
}

TEST(SpecialFolders, FollowTheXdgVariablesAndUserDirs)
{
    // Serves both as a variable that is not set and, in a case's last field, as a call that must
    // fail.
    const std::optional<std::string> unset;
    const std::map<std::string, std::optional<std::string>> plain = {
        {"HOME", "@/home"}, {"XDG_DATA_HOME", "@/data"}, {"XDG_CONFIG_HOME", "@/config"}};
    // Changes a copy of plain, so what a case doesn't name keeps its plain value: with HOME unset,
    // XDG_DATA_HOME is still "@/data" and the data folder is still expected to be found.
    const auto with = [&](std::map<std::string, std::optional<std::string>> changes) {
        auto environment = plain;
        for (auto& [name, value] : changes) environment[name] = value;
        return environment;
    };
    // The user-dirs texts pass through two layers of escaping. The C++ literal with My
    // \\\"Desk\\\" \\$1 puts My \"Desk\" \$1 into the file, and the expected folder name is My
    // "Desk" $1.
    const std::vector<Case> cases = {
        {"data from XDG_DATA_HOME", CSIDL_LOCAL_APPDATA, plain, nullptr, "@/data"},
        {"empty XDG_DATA_HOME", CSIDL_LOCAL_APPDATA, with({{"XDG_DATA_HOME", ""}}), nullptr, "@/home/.local/share"},
        {"relative XDG_DATA_HOME", CSIDL_LOCAL_APPDATA, with({{"XDG_DATA_HOME", "data"}}), nullptr,
         "@/home/.local/share"},
        {"programs", CSIDL_PROGRAMS, plain, nullptr, "@/data/applications"},
        {"programs by default", CSIDL_PROGRAMS, with({{"XDG_DATA_HOME", unset}}), nullptr,
         "@/home/.local/share/applications"},
        {"desktop by default", CSIDL_DESKTOP, plain, nullptr, "@/home/Desktop"},
        {"desktop in HOME", CSIDL_DESKTOP, plain, "# written by xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\n",
         "@/home/桌面"},
        {"absolute desktop with escapes, last line wins", CSIDL_DESKTOP, plain,
         "XDG_DESKTOP_DIR=\"$HOME/first\"\n  XDG_DESKTOP_DIR = \"@/My \\\"Desk\\\" \\$1\"\n", "@/My \"Desk\" $1"},
        {"relative desktop ignored", CSIDL_DESKTOP, plain, "XDG_DESKTOP_DIR=\"Desktop2\"\n", "@/home/Desktop"},
        {"other folders ignored", CSIDL_DESKTOP, plain, "XDG_DOWNLOAD_DIR=\"$HOME/dl\"\nXDG_DESKTOP_DIRX=\"/x\"\n",
         "@/home/Desktop"},
        {"user-dirs in ~/.config", CSIDL_DESKTOP, with({{"XDG_CONFIG_HOME", "config"}}),
         "XDG_DESKTOP_DIR=\"$HOME/d\"\n", "@/home/d"},
        {"no HOME", CSIDL_LOCAL_APPDATA, with({{"HOME", unset}, {"XDG_DATA_HOME", unset}}), nullptr, unset},
        {"relative HOME", CSIDL_PROGRAMS, with({{"HOME", "home"}, {"XDG_DATA_HOME", unset}}), nullptr, unset},
        {"no HOME, absolute data", CSIDL_LOCAL_APPDATA, with({{"HOME", unset}}), nullptr, "@/data"},
        {"no HOME, desktop", CSIDL_DESKTOP, with({{"HOME", unset}}), nullptr, unset},
        {"no HOME, desktop in HOME", CSIDL_DESKTOP, with({{"HOME", unset}}), "XDG_DESKTOP_DIR=\"$HOME/d\"\n", unset},
        {"no HOME, absolute desktop", CSIDL_DESKTOP, with({{"HOME", unset}}), "XDG_DESKTOP_DIR=\"@/d\"\n", "@/d"},
        {"unknown folder", 0x0005, plain, nullptr, unset},
    };
    int number = 0;
    for (const Case& c : cases) {
        // A new folder for each case, beginning with folders-1, so no user-dirs.dirs or created
        // folder carries over from the case before.
        const std::string root = TestHome() + "/folders-" + std::to_string(++number);
        // Both places user-dirs.dirs may go are made beforehand, because an ofstream does not
        // create missing folders.
        fs::create_directories(root + "/home/.config");
        fs::create_directories(root + "/config");
        std::map<std::string, std::optional<std::string>> environment;
        for (const auto& [name, value] : c.environment) environment[name] = value ? Expand(*value, root) : value;
        // Lives for one pass of the loop, so the variables are back to the fixture's values before
        // the next case sets its own.
        ScopedEnvironment scoped(environment);
        if (c.userDirs) {
            const auto& config = environment["XDG_CONFIG_HOME"];
            // Mirrors the rule under test: the relative value "config" is not used, and the file
            // goes to home/.config instead.
            const std::string folder = config && config->starts_with("/") ? *config : root + "/home/.config";
            std::string text = c.userDirs;
            // Unlike Expand, this replaces "@" anywhere in the text, as it stands inside quoted
            // values here. The search starts over from the beginning each time, so it ends only if
            // root itself contains no "@".
            for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, root);
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before SpecialFolder reads it.
            std::ofstream(folder + "/user-dirs.dirs") << text;
        }
        const std::optional<std::string> expected = c.expected ? Expand(*c.expected, root) : c.expected;
        EXPECT_EQ(SpecialFolder(c.folder), expected) << c.what;
        // The set-up makes only the two config folders, so an expected folder that exists was
        // created by the call.
        if (expected) {
            EXPECT_TRUE(fs::is_directory(*expected)) << c.what;
        }
    }
}

TEST(SpecialFolders, MissingFoldersAreMadeWithOnlyTheDataFolderPrivate)
{
    const std::string home = TestHome() + "/made/home";
    ScopedEnvironment scoped({{"HOME", home}, {"XDG_DATA_HOME", std::nullopt}, {"XDG_CONFIG_HOME", std::nullopt}});
    // Asking for the programs folder first makes .local/share on the way, as the parent of
    // applications. The mode checks below need these folders to exist, hence ASSERT.
    ASSERT_EQ(SpecialFolder(CSIDL_PROGRAMS), home + "/.local/share/applications");
    ASSERT_EQ(SpecialFolder(CSIDL_DESKTOP), home + "/Desktop");
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    // The mask still takes bits away from the requested mode: under 022, 0755 stays 0755, but
    // under 077 it becomes 0700.
    EXPECT_EQ(ModeOf(home + "/.local/share"), 0700 & ~mask);
    EXPECT_EQ(ModeOf(home + "/.local/share/applications"), 0755 & ~mask);
    EXPECT_EQ(ModeOf(home + "/Desktop"), 0755 & ~mask);

    // A file where the folder should be cannot become one.
    std::ofstream(home + "/.local/share/applications/../file") << "x";
    // Changes only XDG_DATA_HOME on top of the first scope, and is undone before it.
    ScopedEnvironment file({{"XDG_DATA_HOME", home + "/.local/share/file"}});
    EXPECT_EQ(SpecialFolder(CSIDL_LOCAL_APPDATA), std::nullopt);
}

TEST(SpecialFolders, APathLongerThanMaxPathIsNotCutShort)
{
    // These two names and their slashes add 302 characters to the test home, more than the 260 the
    // path buffer holds, while each name alone stays within the usual limit of 255 bytes.
    const std::string data = TestHome() + "/" + std::string(200, 'd') + "/" + std::string(100, 'e');
    ScopedEnvironment scoped({{"XDG_DATA_HOME", data}});
    LPITEMIDLIST list = nullptr;
    // Making the list must succeed even for this length; only turning it into a path in the fixed
    // buffer is expected to fail.
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_LOCAL_APPDATA, &list), S_OK);
    WCHAR path[260] = {};
    EXPECT_FALSE(SHGetPathFromIDListW(list, path));
    CoTaskMemFree(list);
}

}  // namespace
