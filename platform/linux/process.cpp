#include "platform/process.h"
#include "platform/ours/text.h"

#include <unistd.h>

#include <cstdlib>

#include <algorithm>
#include <array>

#include "platform/linux/utf.h"
#include "platform/windows.h"

DWORD GetModuleFileNameW(HMODULE, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0) return 0;
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return 0;
    const WString wide = ToUtf16(std::string(path.data(), static_cast<size_t>(length)));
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
