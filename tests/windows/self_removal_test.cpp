// The self-removal under Wine: an executable is deleted once the process running it has ended, however long that
// process takes to end, from a folder whose name holds a space and CJK characters, with no short names used.
#include <gtest/gtest.h>

#include <string>

#include "platform/ours/self_removal.h"
#include "platform/windows.h"
#include "tests/windows/self_removal_child.h"

namespace {

std::wstring TemporaryFolder()
{
    WCHAR folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return folder;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds)
{
    for (DWORD waited = 0; !condition(); waited += 50) {
        if (waited >= milliseconds) return false;
        Sleep(50);
    }
    return true;
}

// The helpers' temporary copies: files the system named "orv….tmp" in the temporary folder.
int HelperCopies()
{
    WIN32_FIND_DATAW found{};
    HANDLE find = FindFirstFileW((TemporaryFolder() + L"orv*.tmp").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        ++count;
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return count;
}

}  // namespace

TEST(DeleteFileAfterExit, TheExecutableGoesOnceItsProcessHasEndedHoweverLongThatTakes)
{
    const std::wstring folder = TemporaryFolder() + L"orvel 卸载 测试";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring victim = folder + L"\\奥维尔 client.exe";
    const std::wstring ready = folder + L"\\ready.txt";
    const std::wstring end = folder + L"\\end.txt";
    WCHAR self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    ASSERT_TRUE(CopyFileW(self, victim.c_str(), FALSE));
    const int copiesBefore = HelperCopies();

    std::wstring command = L"\"" + victim + L"\" " + kRemoveSelfThenWait + L" \"" + ready + L"\" \"" + end + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(victim.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &child));
    CloseHandle(child.hThread);
    ASSERT_TRUE(WaitUntil([&] { return Exists(ready); }, 20000));
    // The removal is arranged, and the process keeps running: its file stays while it does.
    EXPECT_EQ(WaitForSingleObject(child.hProcess, 1500), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(Exists(victim));

    HANDLE told = CreateFileW(end.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(told);
    ASSERT_EQ(WaitForSingleObject(child.hProcess, 20000), static_cast<DWORD>(WAIT_OBJECT_0));
    CloseHandle(child.hProcess);
    EXPECT_TRUE(WaitUntil([&] { return !Exists(victim); }, 20000));
    // The helper's own copy goes with it.
    EXPECT_TRUE(WaitUntil([&] { return HelperCopies() == copiesBefore; }, 20000));

    DeleteFileW(ready.c_str());
    DeleteFileW(end.c_str());
    EXPECT_TRUE(RemoveDirectoryW(folder.c_str()));
}
