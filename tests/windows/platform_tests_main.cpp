// The platform tests' entry: the executable is also the self-removal's helper and the process its test watches.
#include <gtest/gtest.h>

#include <cwchar>

#include "platform/ours/self_removal.h"
#include "platform/windows.h"
#include "platform/windows/removal_helper.h"
#include "tests/windows/self_removal_child.h"

int RemoveSelfThenWait(const wchar_t* ready, const wchar_t* end)
{
    WCHAR self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (!DeleteFileAfterExit(self)) return 1;
    CloseHandle(CreateFileW(ready, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    // Slow to end: as long as the test wants, up to a minute.
    for (int waited = 0; GetFileAttributesW(end) == INVALID_FILE_ATTRIBUTES && waited < 60000; waited += 50) Sleep(50);
    return 0;
}

int wmain(int argc, wchar_t** argv)
{
    if (RunRemovalHelper()) return 0;
    if (argc == 4 && std::wcscmp(argv[1], kRemoveSelfThenWait) == 0) return RemoveSelfThenWait(argv[2], argv[3]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
