// Messages registered by name, which programs agree on without a header: the same name gives the same id.
#include <map>

#include "platform/ours/text.h"
#include "platform/windows.h"

namespace {

constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kLastRegistered = 0xFFFF;

// Names are matched without regard to case, as the system's atom table does for Latin letters.
WString Folded(LPCWSTR name)
{
    WString folded(name);
    for (WCHAR& c : folded) {
        if (c >= TEXT('a') && c <= TEXT('z')) c = static_cast<WCHAR>(c - TEXT('a') + TEXT('A'));
    }
    return folded;
}

}  // namespace

UINT RegisterWindowMessageW(LPCWSTR name)
{
    static std::map<WString, UINT> registered;
    if (!name || !*name) return 0;
    const WString key = Folded(name);
    if (const auto found = registered.find(key); found != registered.end()) return found->second;
    const UINT id = kFirstRegistered + static_cast<UINT>(registered.size());
    if (id > kLastRegistered) return 0;
    registered.emplace(key, id);
    return id;
}
