// What the system's browser control keeps. Its cookies are WinINet's, in the current user's cache, shared with the
// system's browser; the control keeps nothing on disk for this program alone but the document mode setting.
#include "platform/ours/browsing_data.h"

#include <wininet.h>

#include <vector>

#include "platform/windows/browser_emulation.h"

namespace {

constexpr WCHAR kCookiePrefix[] = TEXT("cookie:");
constexpr WCHAR kDocumentModeValue[] =
    TEXT("HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION");

// The cache's next cookie entry into buffer, the first while find is null; the buffer grows as the cache asks.
bool ReadCookieEntry(HANDLE& find, std::vector<BYTE>& buffer)
{
    for (;;) {
        DWORD size = static_cast<DWORD>(buffer.size());
        auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOW*>(buffer.data());
        const bool read = find ? FindNextUrlCacheEntryW(find, entry, &size)
                               : (find = FindFirstUrlCacheEntryW(kCookiePrefix, entry, &size)) != nullptr;
        if (read) return true;
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
        buffer.resize(size);
    }
}

// The names of every cookie entry in the cache.
std::vector<WString> CookieEntries()
{
    std::vector<WString> names;
    std::vector<BYTE> buffer(4096);
    HANDLE find = nullptr;
    while (ReadCookieEntry(find, buffer)) {
        const auto* entry = reinterpret_cast<const INTERNET_CACHE_ENTRY_INFOW*>(buffer.data());
        if (entry->lpszSourceUrlName) names.emplace_back(entry->lpszSourceUrlName);
    }
    if (find) FindCloseUrlCache(find);
    return names;
}

}  // namespace

// The session's cookies end with the browser session; the stored ones are deleted one by one, and the cache is
// looked at again, so that the answer is what is left, not what was asked for.
BOOL ClearBrowserCookies()
{
    InternetSetOptionW(nullptr, INTERNET_OPTION_END_BROWSER_SESSION, nullptr, 0);
    for (const WString& name : CookieEntries()) DeleteUrlCacheEntryW(name.c_str());
    return CookieEntries().empty();
}

std::vector<WString> DeleteBrowserData()
{
    if (RemoveDocumentModeSetting()) return {};
    return {kDocumentModeValue};
}
