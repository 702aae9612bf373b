// Files and folders by path: what lands on the disk, with which permissions, and that a copy appears whole or not
// at all even when the copying process is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/linux/utf.h"
#include "platform/ours/text.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/file_contents.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, with a name a user might give it.
std::string FreshFolder(const std::string& name)
{
    const std::string folder = TestHome() + "/文件 " + name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void WriteAll(const std::string& path, const std::string& data, mode_t mode)
{
    std::ofstream(path, std::ios::binary) << data;
    chmod(path.c_str(), mode);
}

mode_t CurrentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

BOOL Copy(const std::string& from, const std::string& to, BOOL failIfExists)
{
    return CopyFileW(ToUtf16(from).c_str(), ToUtf16(to).c_str(), failIfExists);
}

TEST(Folders, AreMadeReadableOneLevelAtATimeAndRemovedOnlyWhenEmpty)
{
    const std::string base = FreshFolder("folders");
    const WString folder = ToUtf16(base + "/游戏 目录");
    const WString nested = ToUtf16(base + "/missing/child");

    EXPECT_EQ(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    EXPECT_EQ(GetFileAttributesW(folder.c_str()), FILE_ATTRIBUTE_DIRECTORY);
    // The desktop and the menu read what the client puts there, so others may look in.
    EXPECT_EQ(ModeOf(base + "/游戏 目录"), 0755 & ~CurrentUmask());
    EXPECT_FALSE(CreateDirectoryW(folder.c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryW(nested.c_str(), nullptr));

    const std::string file = base + "/游戏 目录/a.txt";
    WriteAll(file, "x", 0644);
    EXPECT_EQ(GetFileAttributesW(ToUtf16(file).c_str()), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(RemoveDirectoryW(folder.c_str()));
    EXPECT_FALSE(DeleteFileW(folder.c_str()));
    EXPECT_TRUE(DeleteFileW(ToUtf16(file).c_str()));
    EXPECT_FALSE(DeleteFileW(ToUtf16(file).c_str()));
    EXPECT_TRUE(RemoveDirectoryW(folder.c_str()));
    EXPECT_EQ(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(CopyFile, CopiesTheBytesAndThePermissionsToRun)
{
    const std::string folder = FreshFolder("copy");
    const std::string program = folder + "/客户端 program";
    const std::string data = folder + "/data";
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    WriteAll(program, bytes, 0755);
    WriteAll(data, "plain", 0640);

    ASSERT_TRUE(Copy(program, folder + "/copy", TRUE));
    EXPECT_TRUE(ReadAll(folder + "/copy") == bytes);
    EXPECT_EQ(ModeOf(folder + "/copy"), 0755);
    ASSERT_TRUE(Copy(data, folder + "/copy", FALSE));
    EXPECT_EQ(ReadAll(folder + "/copy"), "plain");
    EXPECT_EQ(ModeOf(folder + "/copy"), 0640);
}

TEST(CopyFile, RefusesWhatItMustNotTouchAndLeavesNothingBehind)
{
    const std::string folder = FreshFolder("refused");
    WriteAll(folder + "/source", "new", 0644);
    WriteAll(folder + "/existing", "old", 0644);
    fs::create_directories(folder + "/busy folder/inside");

    EXPECT_FALSE(Copy(folder + "/source", folder + "/existing", TRUE));
    EXPECT_EQ(ReadAll(folder + "/existing"), "old");
    EXPECT_FALSE(Copy(folder + "/missing", folder + "/target", FALSE));
    EXPECT_FALSE(Copy(folder + "/busy folder", folder + "/target", FALSE));
    // The data is written before the target turns out to be a folder: the temporary file must go again.
    EXPECT_FALSE(Copy(folder + "/source", folder + "/busy folder", FALSE));
    EXPECT_FALSE(Copy(folder + "/source", folder + "/no folder/target", FALSE));

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"source", "existing", "busy folder"}));
}

// A copy killed at any moment leaves the target absent or whole. The kills land at random moments of the copy, as
// a user's or a full disk's would; nothing waits for a fixed time.
TEST(CopyFile, AKilledCopyNeverLeavesAPartialTarget)
{
    const std::string folder = FreshFolder("killed");
    const std::string source = folder + "/client";
    const std::string target = folder + "/copy";
    std::mt19937 random(std::random_device{}());
    std::string bytes(50 << 20, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    WriteAll(source, bytes, 0755);

    std::uniform_int_distribution<useconds_t> delay(0, 200000);
    for (int run = 0; run < 20; ++run) {
        fs::remove(target);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(Copy(source, target, TRUE) ? 0 : 1);
        usleep(delay(random));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (!fs::exists(target)) continue;
        EXPECT_TRUE(ReadAll(target) == bytes) << "run " << run << ": a partial file";
        EXPECT_EQ(ModeOf(target), 0755) << "run " << run;
    }
}

}  // namespace
