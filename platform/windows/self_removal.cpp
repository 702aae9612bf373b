// Windows keeps a running executable's file, so a hidden command interpreter deletes it once this process has ended:
// started suspended at idle priority while this process runs realtime, it gets the processor only after this
// process has stopped using it.
#include "platform/ours/self_removal.h"

#include <cwchar>
#include <string>

#include "platform/process.h"

namespace {

// The units a command line may have, its terminator not counted.
constexpr size_t kMaxCommandLine = MAX_PATH - 1;

// A path the command interpreter reads as one plain word.
bool IsPlainPath(const WCHAR* path)
{
    for (const WCHAR* p = path; *p; ++p) {
        const bool allowed = (*p >= TEXT('a') && *p <= TEXT('z')) || (*p >= TEXT('A') && *p <= TEXT('Z')) ||
                             (*p >= TEXT('0') && *p <= TEXT('9')) || std::wcschr(L"\\:._-~", *p);
        if (!allowed) return false;
    }
    return path[0] != 0;
}

void SetPriorities(HANDLE process, DWORD processClass, HANDLE thread, int threadPriority)
{
    SetPriorityClass(process, processClass);
    SetThreadPriority(thread, threadPriority);
}

}  // namespace

BOOL DeleteFileAfterExit(LPCWSTR path)
{
    WCHAR shortPath[MAX_PATH] = {};
    const DWORD shortLength = GetShortPathNameW(path, shortPath, MAX_PATH);
    if (shortLength == 0 || shortLength >= MAX_PATH || !IsPlainPath(shortPath)) return FALSE;
    WCHAR interpreter[MAX_PATH] = {};
    const DWORD interpreterLength = GetEnvironmentVariableW(TEXT("COMSPEC"), interpreter, MAX_PATH);
    if (interpreterLength == 0 || interpreterLength >= MAX_PATH) return FALSE;
    std::wstring command = std::wstring(interpreter) + TEXT(" /c  del ") + shortPath + TEXT(" > nul");
    // A longer line would not be the command asked for: CreateProcessW takes it whole or not at all.
    if (command.size() > kMaxCommandLine) return FALSE;

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION created{};
    SetPriorities(GetCurrentProcess(), REALTIME_PRIORITY_CLASS, GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED | DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &created)) {
        SetPriorities(GetCurrentProcess(), NORMAL_PRIORITY_CLASS, GetCurrentThread(), THREAD_PRIORITY_NORMAL);
        return FALSE;
    }
    // The handles stay open until this process ends.
    SetPriorities(created.hProcess, IDLE_PRIORITY_CLASS, created.hThread, THREAD_PRIORITY_IDLE);
    ResumeThread(created.hThread);
    return TRUE;
}
