// Path names as the shell's path helpers see them, with '/' between folders.
#include "platform/process.h"

LPCWSTR PathFindFileNameW(LPCWSTR path)
{
    LPCWSTR name = path;
    for (LPCWSTR p = path; p && *p; ++p) {
        if (*p == TEXT('/') && p[1]) name = p + 1;
    }
    return name;
}
