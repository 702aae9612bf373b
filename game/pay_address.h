// The pay page's address for the player's server and account.
#pragma once

#include <string>

// The pay page of the site with "server=" and "account=" appended exactly as stored: no encoding of any kind.
// Either value may be empty, and then it is left out.
std::u16string PayPageAddress(const std::u16string& serverId, const std::u16string& account);
