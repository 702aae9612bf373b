// How a hotkey combination reads to a player: "Ctrl + Alt + Z".
#pragma once

#include <string>

#include "platform/types.h"

namespace core {

// The held modifiers alone, each followed by " + ", in the order Ctrl, Shift, Alt; flags are HOTKEYF_ flags.
std::u16string HotKeyModifiersText(BYTE flags);
// A combination as the hotkey control keeps it (virtual key, HOTKEYF_ flags in the high byte); "无" when empty.
std::u16string HotKeyText(WORD combination);

}  // namespace core
