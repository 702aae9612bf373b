// Keys typed into the client's windows as the desktop reports them.
#pragma once

#include <vector>

#include "platform/types.h"

struct Stroke {
    WPARAM vk;
    bool extended = false;
};

// How the desktop a test runs on reports a key, and which bit of the modifiers held a key stands for (0 for a key
// that is no modifier).
struct KeyReporter {
    void (*report)(HWND topLevel, UINT message, WPARAM vk, BYTE held, bool extended);
    BYTE (*modifierBit)(WPARAM vk);
};

// Presses the keys in order and releases them in reverse, each reported with the modifiers held before it. The
// messages are posted: the caller runs the loop to have them handled.
void TypeKeys(HWND topLevel, const std::vector<Stroke>& keys, const KeyReporter& desktop);
