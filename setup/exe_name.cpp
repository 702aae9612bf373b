#include "setup/exe_name.h"
#include "platform/ours/text.h"

#include "platform/process.h"

WString ExeFileName(size_t maxUnits)
{
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return WString(PathFindFileNameW(path)).substr(0, maxUnits);
}

LPCWSTR GetExeName()
{
    static const WString name = ExeFileName(49);
    return name.c_str();
}
