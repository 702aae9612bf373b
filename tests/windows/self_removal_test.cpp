// The self-removal's hidden command interpreter under Wine: it deletes the file once given the processor, and
// nothing is started when the command it would run cannot be had whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/ours/self_removal.h"
#include "platform/process.h"

namespace {

class DeleteFileAfterExitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WCHAR folder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        m_path = std::wstring(folder) + L"orvel-self-removal.txt";
        HANDLE file = CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
        GetEnvironmentVariableW(L"COMSPEC", m_interpreter, MAX_PATH);
    }

    void TearDown() override
    {
        SetEnvironmentVariableW(L"COMSPEC", m_interpreter);
        SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
        DeleteFileW(m_path.c_str());
    }

    bool FileGoneWithin(DWORD milliseconds) const
    {
        for (DWORD waited = 0; waited < milliseconds; waited += 50) {
            if (GetFileAttributesW(m_path.c_str()) == INVALID_FILE_ATTRIBUTES) return true;
            Sleep(50);
        }
        return false;
    }

    std::wstring m_path;
    WCHAR m_interpreter[MAX_PATH] = {};
};

}  // namespace

TEST_F(DeleteFileAfterExitTest, TheHiddenInterpreterDeletesTheFile)
{
    ASSERT_TRUE(DeleteFileAfterExit(m_path.c_str()));
    EXPECT_TRUE(FileGoneWithin(10000));
}

// No interpreter, one whose command line would be cut, one that cannot be started: nothing runs, the file stays
// and this process is back at its normal priority.
TEST_F(DeleteFileAfterExitTest, StartsNothingWithoutAWholeCommand)
{
    // The real interpreter, by a path that makes the command line too long.
    std::wstring tooLong = m_interpreter;
    const size_t name = tooLong.rfind(L'\\') + 1;
    while (tooLong.size() < 250) tooLong.insert(name, L".\\");
    const struct {
        const WCHAR* interpreter;
        const char* what;
    } cases[] = {
        {nullptr, "COMSPEC not set"},
        {tooLong.c_str(), "a command line over 259 units"},
        {L"C:\\nowhere\\cmd.exe", "an interpreter that cannot be started"},
    };
    for (const auto& c : cases) {
        SetEnvironmentVariableW(L"COMSPEC", c.interpreter);
        EXPECT_FALSE(DeleteFileAfterExit(m_path.c_str())) << c.what;
        EXPECT_FALSE(FileGoneWithin(500)) << c.what;
        EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(NORMAL_PRIORITY_CLASS)) << c.what;
    }
}
