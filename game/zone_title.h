// The game window's zone title: the server id in the format "双线%s区".
#pragma once

#include <string>

#include "platform/ours/text.h"

// The title in at most 99 UTF-16 code units, the field's size without its terminator. A longer title is cut
// before a whole character, never inside a surrogate pair, so that what is kept still reads as text.
WString ZoneTitle(const WString& sid);
