// Addresses as any page could make them. The hand-off takes only what the rule says, takes each value whole or
// not at all, and the zone title made of the server id is never blank and never ends inside a character.
#include <cstddef>
#include <cstdint>
#include <string>

#include "browser/session_address.h"
#include "game/zone_title.h"
#include "platform/ours/text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void Append(WString& text, char32_t c)
{
    if (c < 0x10000) {
        text += static_cast<WCHAR>(c);
    } else {
        text += static_cast<WCHAR>(0xD800 + ((c - 0x10000) >> 10));
        text += static_cast<WCHAR>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

// How many bytes a UTF-8 sequence starting with lead has; 0 for a byte that starts none.
size_t SequenceLength(uint8_t lead)
{
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

// The input read as UTF-8; a byte that starts no valid sequence becomes a lone surrogate, so that ill-formed
// text occurs too.
WString Decode(const uint8_t* data, size_t size)
{
    WString text;
    for (size_t i = 0; i < size;) {
        const uint8_t lead = data[i];
        const size_t length = SequenceLength(lead);
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length > 0 && i + length <= size;
        for (size_t k = 1; valid && k < length; ++k) {
            valid = (data[i + k] & 0xC0) == 0x80;
            c = (c << 6) | (data[i + k] & 0x3F);
        }
        valid = valid && !(length == 3 && c < 0x800) && !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
                !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            text += static_cast<WCHAR>(0xDC00 + lead);
            ++i;
            continue;
        }
        Append(text, c);
        i += length;
    }
    return text;
}

bool IsWellFormed(const WString& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
        const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
        if (low) return false;
        if (high && (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)) return false;
        if (high) ++i;
    }
    return true;
}

bool StartsWithScheme(const WString& address)
{
    WString lower;
    for (WCHAR c : address.substr(0, 8)) lower += c >= TEXT('A') && c <= TEXT('Z') ? c - TEXT('A') + TEXT('a') : c;
    return lower.starts_with(TEXT("http://")) || lower.starts_with(TEXT("https://"));
}

// The value stands whole in the address: right after the first occurrence of the key, up to an "&" or the end.
bool IsWholeValue(const WString& address, const WString& key, const WString& value)
{
    const size_t at = address.find(key);
    if (at == WString::npos) return value.empty();
    const size_t end = at + key.size() + value.size();
    return address.compare(at + key.size(), value.size(), value) == 0 && value.find(TEXT('&')) == WString::npos &&
           (end == address.size() || address[end] == TEXT('&'));
}

void CheckTitle(const WString& sid)
{
    const WString whole = TEXT("双线") + sid + TEXT("区");
    const WString title = ZoneTitle(sid);
    Require(title.size() <= kSessionUnits - 1, "the title fits its field");
    Require(title.starts_with(TEXT("双线")) && whole.starts_with(title), "the title is the start of the whole title");
    Require(whole.size() > kSessionUnits - 1 || title == whole, "a title that fits is whole");
    Require(!IsWellFormed(whole) || IsWellFormed(title), "the title is cut between characters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const WString address = Decode(data, size);
    const auto parameters = SessionHandOff(address);
    if (!parameters) {
        Require(!IsSessionAddress(address) || SessionValue(address, TEXT("sid=")).size() >= kSessionUnits ||
                    SessionValue(address, TEXT("acc=")).size() >= kSessionUnits,
                "a session address whose values fit is handed off");
        return 0;
    }
    Require(StartsWithScheme(address), "only http and https addresses hand off");
    for (const WCHAR* marker : {TEXT("uid"), TEXT("token"), TEXT("sid"), TEXT("isclient")}) {
        const size_t at = address.find(marker);
        Require(at != WString::npos && at > 0, "every marker stands after the first character");
    }
    Require(parameters->sid.size() < kSessionUnits && parameters->acc.size() < kSessionUnits,
            "the values fit their fields");
    Require(IsWholeValue(address, TEXT("sid="), parameters->sid), "the server id is never cut into another value");
    Require(IsWholeValue(address, TEXT("acc="), parameters->acc), "the account is never cut into another value");
    CheckTitle(parameters->sid);
    return 0;
}
