/*
 * Passes the tests' input on to the emulator core and finds the GTK widgets behind window handles,
 * translating between the header's own types and the core's.
 */
#include "platform/linux/test_desktop.h"

#include "platform/emulator/driver.h"
#include "platform/linux/window_table.h"

namespace test_desktop {

// The held bits and key states go to the core unconverted, so both sets of constants must agree.
static_assert(kShiftDown == core::kShiftDown && kControlDown == core::kControlDown && kAltDown == core::kAltDown);
// Actions are cast by number: comparing the last one catches an action added before it on one side
// only, but not two that swapped places.
static_assert(static_cast<int>(PointerAction::Release) == static_cast<int>(core::PointerAction::Release));

void DeliverPointer(HWND topLevel, PointerAction action, int button, POINT clientPoint, WPARAM keyState)
{
    core::DeliverPointer(topLevel, static_cast<core::PointerAction>(action), button, clientPoint, keyState);
}

void DeliverKey(HWND topLevel, const KeyInput& key)
{
    core::DeliverKey(topLevel, {key.message, key.virtualKey, key.held, key.extended});
}

void DeliverKey(HWND topLevel, UINT message, WPARAM virtualKey) { core::DeliverKey(topLevel, message, virtualKey); }

BYTE ModifierBit(WPARAM virtualKey) { return core::ModifierBit(virtualKey); }

void DeliverCloseRequest(HWND topLevel) { core::DeliverCloseRequest(topLevel); }

GtkWidget* DesktopWindowOf(HWND topLevel)
{
    GtkWindow* window = GtkWindowOf(topLevel);
    return window ? GTK_WIDGET(window) : nullptr;
}

WebKitWebView* BrowserViewOf(HWND control)
{
    GtkWidget* view = ChildWidgetOf(control);
    return view ? WEBKIT_WEB_VIEW(view) : nullptr;
}

}  // namespace test_desktop
