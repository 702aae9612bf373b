// The desktop's stacking order of top-level windows: asking it, changing it and hearing that it changed.
#pragma once

#include <gdk/gdk.h>

// True when upper shows above lower: their frames, where a window manager gives them frames.
bool StackedAbove(GdkWindow* upper, GdkWindow* lower);
// Puts upper directly above lower, through the window manager where there is one.
void RestackAbove(GdkWindow* upper, GdkWindow* lower);
// Calls changed whenever the stacking order may have changed: a window manager restacked its windows, or one of
// the program's windows was raised, lowered or mapped.
void WatchStackingOrder(void (*changed)());
