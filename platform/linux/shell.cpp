// Opening addresses in the desktop's default browser.
#include "platform/shell.h"
#include "platform/ours/text.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/linux/command_line.h"
#include "platform/linux/default_browser.h"
#include "platform/stream.h"
#include "platform/linux/utf.h"

// The result is a number in a handle's clothes: anything above 32 means success.
HINSTANCE ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, int)
{
    const auto kFileNotFound = reinterpret_cast<HINSTANCE>(std::intptr_t{2});
    const auto kSuccess = reinterpret_cast<HINSTANCE>(std::intptr_t{42});
    if (!verb || WString(verb) != TEXT("open") || !file) return kFileNotFound;
    return OpenInDefaultBrowser(ToUtf8(file)) ? kSuccess : kFileNotFound;
}

// The pointers first, then the strings they point to, in one block as LocalFree expects.
LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* count)
{
    if (!commandLine || !count) return nullptr;
    std::vector<WString> arguments;
    for (const std::string& argument : SplitCommandLine(ToUtf8(commandLine))) arguments.push_back(ToUtf16(argument));
    std::size_t units = 0;
    for (const WString& argument : arguments) units += argument.size() + 1;
    const std::size_t pointers = (arguments.size() + 1) * sizeof(LPWSTR);
    auto* block = static_cast<BYTE*>(std::malloc(pointers + units * sizeof(WCHAR)));
    if (!block) return nullptr;
    auto* argv = reinterpret_cast<LPWSTR*>(block);
    auto* text = reinterpret_cast<WCHAR*>(block + pointers);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        argv[i] = text;
        std::memcpy(text, arguments[i].c_str(), (arguments[i].size() + 1) * sizeof(WCHAR));
        text += arguments[i].size() + 1;
    }
    argv[arguments.size()] = nullptr;
    *count = static_cast<int>(arguments.size());
    return argv;
}
