#include "setup/exe_name.h"

#include "platform/process.h"

std::u16string ExeFileName(size_t maxUnits)
{
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::u16string(PathFindFileNameW(path)).substr(0, maxUnits);
}

LPCWSTR GetExeName()
{
    static const std::u16string name = ExeFileName(49);
    return name.c_str();
}
