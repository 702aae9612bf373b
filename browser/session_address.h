// Recognising the address the login page goes to once the player has logged in, and reading its values.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/com.h"
#include "platform/ours/text.h"

// A session parameter's field in the game window, in UTF-16 code units with its terminator.
inline constexpr size_t kSessionUnits = 100;

// True for an http or https address (the scheme in any case).
bool IsWebAddress(WStringView address);

// The address a browser event carries; empty when it carries none.
WString AddressOf(const VARIANT* url);

// True for an http or https address in which "uid", "token", "sid" and "isclient" each first occur after the
// address's first character (case-sensitive; inside longer words too). Any other scheme (about:, data:,
// javascript:, file: ...) never is, whatever it carries: such a page must not become the game window.
bool IsSessionAddress(const WString& address);

// The text after the first occurrence of key (such as "sid=") up to the next "&" or the end; empty when the key
// does not occur. Taken verbatim: no decoding, no trimming.
WString SessionValue(const WString& address, const WString& key);

// The server id and account the hand-off copies into the game window.
struct SessionParameters {
    WString sid;
    WString acc;
};

// What a navigation to address hands to the game window; nullopt when the address is not a session address, or
// when a value does not fit its field: a value is never cut into a different server id or account.
std::optional<SessionParameters> SessionHandOff(const WString& address);
