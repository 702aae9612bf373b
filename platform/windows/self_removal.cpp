// Windows keeps a running executable's file, so a helper deletes it once this process has ended. The helper is this
// executable's code run from a temporary copy, which it holds open to be deleted when it closes; it waits on a
// handle of this process itself, so the order holds whatever the timing and however many processors there are, and
// it takes the path as one quoted argument, so any path will do.
#include "platform/ours/self_removal.h"
#include "platform/windows/removal_helper.h"

#include <cwchar>
#include <string>

#include "platform/ours/module_path.h"
#include "platform/shell.h"
#include "platform/windows.h"

namespace {

constexpr WCHAR kHelperSwitch[] = L"/remove-after-exit";
// A file the system or a scanner still holds for a moment after the process ended is tried again, this long.
constexpr DWORD kRetryMilliseconds = 100;
constexpr int kRetries = 100;

// Closes the handle when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle = nullptr) : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~Handle()
    {
        if (m_handle) CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// A new temporary file's path holding a copy of the running executable; empty when it cannot be made.
std::wstring TemporaryCopy()
{
    WCHAR folder[MAX_PATH] = {};
    WCHAR file[MAX_PATH] = {};
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH || !GetTempFileNameW(folder, L"orv", 0, file)) return {};
    const std::wstring running = RunningExecutablePath();
    if (!running.empty() && CopyFileW(running.c_str(), file, FALSE)) return file;
    DeleteFileW(file);
    return {};
}

// Handles the helper inherits: nothing else of this process's is inheritable.
HANDLE Inheritable(HANDLE handle)
{
    HANDLE copy = nullptr;
    return DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, SYNCHRONIZE, TRUE, 0) ? copy
                                                                                                          : nullptr;
}

}  // namespace

BOOL DeleteFileAfterExit(LPCWSTR path)
{
    if (!path || !*path) return FALSE;
    const std::wstring helper = TemporaryCopy();
    if (helper.empty()) return FALSE;
    // The copy goes when its last handle closes: the helper's, inherited, once it has done its work.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const Handle image(CreateFileW(helper.c_str(), DELETE | GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherit,
                                   OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!image.get()) {
        DeleteFileW(helper.c_str());
        return FALSE;
    }
    const Handle self(Inheritable(GetCurrentProcess()));
    if (!self.get()) return FALSE;
    std::wstring command = L"\"" + helper + L"\" " + kHelperSwitch + L" " +
                           std::to_wstring(reinterpret_cast<ULONG_PTR>(self.get())) + L" \"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION created{};
    if (!CreateProcessW(helper.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &created)) {
        return FALSE;
    }
    CloseHandle(created.hThread);
    CloseHandle(created.hProcess);
    return TRUE;
}

bool RunRemovalHelper()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments) return false;
    const bool helper = count == 4 && std::wcscmp(arguments[1], kHelperSwitch) == 0;
    if (helper) {
        const Handle client(reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(std::wcstoull(arguments[2], nullptr, 10))));
        // Only a process that was waited for to its end: a command line naming no process deletes nothing.
        const bool ended = WaitForSingleObject(client.get(), INFINITE) == WAIT_OBJECT_0;
        for (int attempt = 0; ended && attempt < kRetries && !DeleteFileW(arguments[3]); ++attempt) {
            if (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND) break;
            Sleep(kRetryMilliseconds);
        }
    }
    LocalFree(arguments);
    return helper;
}
