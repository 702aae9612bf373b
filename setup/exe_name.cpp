#include "setup/exe_name.h"

#include <algorithm>
#include <iterator>

#include "platform/process.h"

LPCWSTR GetExeName()
{
    static WCHAR name[50] = {};
    static bool read = false;
    if (!read) {
        WCHAR path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        LPCWSTR file = PathFindFileNameW(path);
        const auto length = std::min<std::ptrdiff_t>(std::char_traits<WCHAR>::length(file), std::size(name) - 1);
        std::copy_n(file, length, name);
        read = true;
    }
    return name;
}
