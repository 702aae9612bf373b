// The colours controls and dialogs paint with.
#pragma once

#include "platform/windows.h"
#include "platform/gdi.h"

namespace core {

// The colour of dialogs and static controls that nobody colours.
HBRUSH DefaultFaceBrush();
// Asks a window (a control's parent, or the dialog itself) for the brush and colours to paint with.
HBRUSH ControlColour(HWND asked, UINT message, HDC dc, HWND control);

}  // namespace core
