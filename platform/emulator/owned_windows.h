// Owned top-level windows, kept as Windows keeps them: above their owner, and hidden while it is minimised.
#pragma once

#include "platform/windows.h"

namespace core {

// Puts each window the owner owns, and theirs in turn, above it where the desktop shows them below.
void KeepOwnedAbove(HWND owner);
// The owner was minimised: its owned windows leave the desktop with it.
void HideOwnedWindows(HWND owner);
// The owner is back: the owned windows it took along show again.
void ShowOwnedWindows(HWND owner);
// A window comes on screen or leaves it; coming on, its first activation leaves the focus in its owned windows.
void NoteOnScreen(HWND hwnd, bool onScreen);

}  // namespace core
