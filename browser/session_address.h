// Recognising the address the login page goes to once the player has logged in, and reading its values.
#pragma once

#include <string>

// True when "uid", "token", "sid" and "isclient" each first occur after the address's first character
// (case-sensitive; inside longer words too). "about:blank" never is.
bool IsSessionAddress(const std::u16string& address);

// The text after the first occurrence of key (such as "sid=") up to the next "&" or the end; empty when the key
// does not occur. Taken verbatim: no decoding, no trimming.
std::u16string SessionValue(const std::u16string& address, const std::u16string& key);
