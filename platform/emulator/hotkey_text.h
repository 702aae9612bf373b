// How a hotkey combination reads to a player: "Ctrl + Alt + Z".
#pragma once

#include <string>

#include "platform/ours/text.h"
#include "platform/types.h"

namespace core {

// The held modifiers alone, each followed by " + ", in the order Ctrl, Shift, Alt; flags are HOTKEYF_ flags.
WString HotKeyModifiersText(BYTE flags);
// A combination as the hotkey control keeps it (virtual key, HOTKEYF_ flags in the high byte); "无" when empty.
WString HotKeyText(WORD combination);

}  // namespace core
