// For tests only: input as the desktop would report it to the platform, and a look behind the API at what the
// desktop shows of a window.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/types.h"
#include "platform/windows.h"

namespace test_desktop {

enum class PointerAction { Move, Press, DoublePress, Release };
// A pointer event in the top-level window's client coordinates.
void DeliverPointer(HWND topLevel, PointerAction action, int button, POINT clientPoint, WPARAM keyState);

// Shift, Ctrl and Alt, as bits of KeyInput::held.
constexpr BYTE kShiftDown = 0x01;
constexpr BYTE kControlDown = 0x02;
constexpr BYTE kAltDown = 0x04;
struct KeyInput {
    UINT message = WM_KEYDOWN;  // or WM_KEYUP
    WPARAM virtualKey = 0;
    BYTE held = 0;  // Shift, Ctrl and Alt down before the key went down or up
    bool extended = false;
};
// A key going down or up while topLevel has the desktop's keyboard focus.
void DeliverKey(HWND topLevel, const KeyInput& key);
// The same for a key that is not extended, with no modifier held.
void DeliverKey(HWND topLevel, UINT message, WPARAM virtualKey);
// The bit among kShiftDown, kControlDown and kAltDown that a modifier key stands for; 0 for any other key.
BYTE ModifierBit(WPARAM virtualKey);
// The desktop's close button of a top-level window.
void DeliverCloseRequest(HWND topLevel);

// The GTK window that shows a top-level window, or null.
GtkWidget* DesktopWindowOf(HWND topLevel);
// The view of a browser control window, or null.
WebKitWebView* BrowserViewOf(HWND control);

}  // namespace test_desktop
