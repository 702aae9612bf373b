// Text compared as Windows compares switches and paths: without regard to the case of letters.
#pragma once

#include "platform/ours/text.h"

// True when both texts have the same letters, A to Z matching a to z; every other unit must be the same.
bool EqualIgnoringCase(WStringView first, WStringView second);
