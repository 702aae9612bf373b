/*
 * Takes the file name off the running executable's path, optionally shortened, and keeps one copy
 * for callers wanting a plain pointer.
 */
#include "setup/exe_name.h"
#include "platform/ours/module_path.h"
#include "platform/ours/text.h"

#include "platform/process.h"

WString ExeFileName(size_t maxUnits)
{
    const WString path = RunningExecutablePath();
    return WString(PathFindFileNameW(path.c_str())).substr(0, maxUnits);
}

LPCWSTR GetExeName()
{
    // Static, so the returned pointer outlives the call.
    static const WString name = ExeFileName(49);
    return name.c_str();
}
