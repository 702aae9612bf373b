/*
 * Decides whether an address is the one a finished login leads to and extracts its values.
 * SessionHandOff ties the steps together: IsSessionAddress tests scheme and markers, SessionValue
 * cuts out the two fields, and a length check has the last word.
 */
#include "browser/session_address.h"
#include "platform/ours/text.h"

#include <string_view>

namespace {

// Schemes compare without case, as in any address.
bool StartsWithNoCase(WStringView text, WStringView prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only text is folded to lower case, so prefix must already be lower case.
        const WCHAR c = text[i] >= TEXT('A') && text[i] <= TEXT('Z') ? text[i] - TEXT('A') + TEXT('a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsWebAddress(WStringView address)
{
    return StartsWithNoCase(address, TEXT("http://")) || StartsWithNoCase(address, TEXT("https://"));
}

WString AddressOf(const VARIANT* url) { return url && url->vt == VT_BSTR && url->bstrVal ? url->bstrVal : TEXT(""); }

bool IsSessionAddress(const WString& address)
{
    if (!IsWebAddress(address)) return false;
    for (const WCHAR* marker : {TEXT("uid"), TEXT("token"), TEXT("sid"), TEXT("isclient")}) {
        const size_t at = address.find(marker);
        if (at == WString::npos || at == 0) return false;
    }
    return true;
}

WString SessionValue(const WString& address, const WString& key)
{
    const size_t at = address.find(key);
    if (at == WString::npos) return {};
    const size_t start = at + key.size();
    // In "?sid=12&acc=bob", "sid=" yields "12", while "acc=" finds no "&" after it and runs to the
    // end.
    const size_t end = address.find(TEXT('&'), start);
    return address.substr(start, end == WString::npos ? WString::npos : end - start);
}

std::optional<SessionParameters> SessionHandOff(const WString& address)
{
    if (!IsSessionAddress(address)) return std::nullopt;
    SessionParameters parameters{SessionValue(address, TEXT("sid=")), SessionValue(address, TEXT("acc="))};
    // A value of 99 units still fits; 100 would leave no place for the terminator.
    if (parameters.sid.size() >= kSessionUnits || parameters.acc.size() >= kSessionUnits) return std::nullopt;
    return parameters;
}
