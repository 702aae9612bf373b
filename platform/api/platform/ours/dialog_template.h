// Ours, not the Windows API: dialog templates as the executable's resource data holds them on Linux, where they are
// tables rather than compiled resources.
#pragma once

#include "platform/types.h"

// One control of a dialog template; position and size in dialog units.
struct DialogItemTemplate {
    LPCWSTR className;  // "Button", "Static", or a control's class id in braces
    LPCWSTR text;
    DWORD style;
    short x, y, cx, cy;
    UINT id;
};

// A dialog template as the executable's resource data holds it.
struct DialogTemplate {
    UINT id;
    DWORD style;
    DWORD exStyle;
    short cx, cy;  // dialog units
    const DialogItemTemplate* items;
    int itemCount;
    LPCWSTR caption = TEXT("");  // the title bar's text, for dialogs that have one
};
