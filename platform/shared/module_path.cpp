#include "platform/ours/module_path.h"

#include "platform/process.h"

namespace {
// The longest path the system knows, in units with the terminator.
constexpr DWORD kLongestPath = 32768;
}  // namespace

// A buffer that the path fills to its end may have cut it: it is read again into a larger one.
WString RunningExecutablePath()
{
    for (DWORD size = MAX_PATH; size <= kLongestPath; size *= 2) {
        WString path(size, 0);
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
        if (length == 0) return {};
        if (length < size) return path.substr(0, length);
    }
    return {};
}
