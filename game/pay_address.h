// The pay page's address for the player's server and account.
#pragma once

#include <string>

#include "platform/ours/text.h"

// The pay page of the site with "server=" and "account=" appended exactly as stored: no encoding of any kind.
// Either value may be empty, and then it is left out.
WString PayPageAddress(const WString& serverId, const WString& account);
