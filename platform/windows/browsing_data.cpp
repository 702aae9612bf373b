// What the system's browser control keeps. Its cookies are WinINet's, in the current user's cache, shared with the
// system's browser; the control keeps nothing on disk for this program alone but the features asked for it.
#include "platform/ours/browsing_data.h"

#include <wininet.h>

#include <algorithm>
#include <vector>

#include "platform/windows/browser_emulation.h"

namespace {

// The cache names each site's stored cookies "Cookie:user@host/path"; the prefix is matched as written.
constexpr WCHAR kCookiePrefix[] = TEXT("Cookie:");
constexpr WCHAR kExpired[] = TEXT("; expires=Thu, 01-Jan-1970 00:00:01 GMT");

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

// Where an entry's cookies apply: its host and path.
struct CookiePlace {
    WString url;
    WString path;
};

CookiePlace PlaceOf(const WString& entry)
{
    const size_t at = entry.find(TEXT('@'));
    const WString hostAndPath = entry.substr(at == WString::npos ? std::size(kCookiePrefix) - 1 : at + 1);
    const size_t slash = hostAndPath.find(TEXT('/'));
    WString host = hostAndPath.substr(0, slash);
    while (!host.empty() && host.front() == TEXT('.')) host.erase(0, 1);
    const WString path = slash == WString::npos ? WString(TEXT("/")) : hostAndPath.substr(slash);
    return {TEXT("http://") + host + path, path};
}

// The "name=value; name=value" text the browser would send to url, script-hidden cookies included.
WString CookiesSentTo(const WString& url)
{
    DWORD size = 0;
    if (!InternetGetCookieExW(url.c_str(), nullptr, nullptr, &size, INTERNET_COOKIE_HTTPONLY, nullptr) || size == 0) {
        return {};
    }
    WString text(size, 0);
    if (!InternetGetCookieExW(url.c_str(), nullptr, text.data(), &size, INTERNET_COOKIE_HTTPONLY, nullptr)) return {};
    text.resize(text.find(TEXT('\0')) == WString::npos ? text.size() : text.find(TEXT('\0')));
    return text;
}

// The browser keeps the cookies it has read in memory: each is replaced by an expired one, which ends it there and
// in the store.
void ExpireCookies(const CookiePlace& place)
{
    const WString cookies = CookiesSentTo(place.url);
    for (size_t start = 0; start < cookies.size();) {
        const size_t end = std::min(cookies.find(TEXT(';'), start), cookies.size());
        WString pair = cookies.substr(start, end - start);
        while (!pair.empty() && pair.front() == TEXT(' ')) pair.erase(0, 1);
        const WString name = pair.substr(0, pair.find(TEXT('=')));
        const WString expired = kExpired + WString(TEXT("; path=")) + place.path;
        if (!name.empty()) {
            InternetSetCookieExW(place.url.c_str(), name.c_str(), expired.c_str(), INTERNET_COOKIE_HTTPONLY, 0);
        }
        start = end + 1;
    }
}

}  // namespace

// The session's cookies end with the browser session; the stored ones are expired and deleted one by one, and the
// store is looked at again, so that the answer is what is left, not what was asked for.
BOOL ClearBrowserCookies()
{
    InternetSetOptionW(nullptr, INTERNET_OPTION_END_BROWSER_SESSION, nullptr, 0);
    std::vector<CookiePlace> places;
    for (const WString& entry : CookieEntries()) {
        places.push_back(PlaceOf(entry));
        ExpireCookies(places.back());
        DeleteUrlCacheEntryW(entry.c_str());
    }
    if (!CookieEntries().empty()) return FALSE;
    for (const CookiePlace& place : places) {
        if (!CookiesSentTo(place.url).empty()) return FALSE;
    }
    return TRUE;
}

std::vector<WString> DeleteBrowserData()
{
    return RemoveBrowserFeatures();
}
