// Opening addresses in the desktop's default browser.
#include "platform/shell.h"
#include "platform/ours/text.h"

#include <string>

#include "platform/linux/default_browser.h"
#include "platform/linux/utf.h"

std::intptr_t ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, int)
{
    constexpr std::intptr_t kFileNotFound = 2;
    constexpr std::intptr_t kSuccess = 42;  // anything above 32 means success
    if (!verb || WString(verb) != TEXT("open") || !file) return kFileNotFound;
    return OpenInDefaultBrowser(ToUtf8(file)) ? kSuccess : kFileNotFound;
}
