#include "platform/process.h"
#include "platform/ours/text.h"

#include <unistd.h>

#include <cstdlib>

#include <algorithm>
#include <array>

#include "platform/linux/utf.h"
#include "platform/windows.h"

namespace {

// Once the file is gone (the uninstallation removes the installed copy it runs from), the kernel marks the link's
// target; the process's module keeps the name it was started by, as on Windows.
std::string WithoutDeletedMark(const std::string& path)
{
    const std::string mark = " (deleted)";
    return path.ends_with(mark) && access(path.c_str(), F_OK) != 0 ? path.substr(0, path.size() - mark.size()) : path;
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0) return 0;
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return 0;
    const WString wide = ToUtf16(WithoutDeletedMark(std::string(path.data(), static_cast<size_t>(length))));
    const DWORD copied = std::min<DWORD>(static_cast<DWORD>(wide.size()), size - 1);
    std::copy_n(wide.begin(), copied, buffer);
    buffer[copied] = 0;
    if (copied == wide.size()) return copied;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size)
{
    const char* value = std::getenv(ToUtf8(name).c_str());
    if (!value) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    const WString wide = ToUtf16(value);
    if (!buffer || wide.size() >= size) return static_cast<DWORD>(wide.size() + 1);
    std::copy(wide.begin(), wide.end(), buffer);
    buffer[wide.size()] = 0;
    return static_cast<DWORD>(wide.size());
}
