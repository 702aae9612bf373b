// Opening addresses in the desktop's default browser.
#include "platform/shell.h"
#include "platform/ours/text.h"

#include <string>

#include "platform/linux/default_browser.h"
#include "platform/linux/utf.h"

// The result is a number in a handle's clothes: anything above 32 means success.
HINSTANCE ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, int)
{
    const auto kFileNotFound = reinterpret_cast<HINSTANCE>(std::intptr_t{2});
    const auto kSuccess = reinterpret_cast<HINSTANCE>(std::intptr_t{42});
    if (!verb || WString(verb) != TEXT("open") || !file) return kFileNotFound;
    return OpenInDefaultBrowser(ToUtf8(file)) ? kSuccess : kFileNotFound;
}
