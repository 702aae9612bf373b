// Path names as the shell's path helpers see them, with '/' between folders.
#include "platform/process.h"

LPWSTR PathFindFileNameW(LPCWSTR path)
{
    LPCWSTR name = path;
    for (LPCWSTR p = path; p && *p; ++p) {
        if (*p == TEXT('/') && p[1]) name = p + 1;
    }
    // The real call hands back a pointer into the caller's own text, writable or not.
    return const_cast<LPWSTR>(name);
}
