// Keys typed into the client's windows as the desktop reports them.
#pragma once

#include <vector>

#include "platform/types.h"

struct Stroke {
    WPARAM vk;
    bool extended = false;
};

// Presses the keys in order and releases them in reverse, each reported with the modifiers held before it. The
// messages are posted: the caller runs the loop to have them handled.
void TypeKeys(HWND topLevel, const std::vector<Stroke>& keys);
