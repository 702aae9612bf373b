// The hotkey control's default processing.
#pragma once

#include "platform/windows.h"

namespace core {

// Handles the messages the hotkey control answers itself; false for the rest.
bool HotKeyControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);

}  // namespace core
