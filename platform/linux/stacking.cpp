/*
 * Tells which of two top-level windows lies on top, restacks them, and calls one listener when the
 * order may have changed. Each question asks the X server afresh, while changes arrive through a
 * GDK event filter that passes the events on.
 */
#include "platform/linux/stacking.h"

#include <gdk/gdkx.h>

#include "platform/linux/frame_tracking.h"

// X's headers come last: they define macros such as None and Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

void (*g_changed)() = nullptr;

// A window manager keeps the order of its windows in this property of the root window.
GdkFilterReturn OnXEvent(GdkXEvent* native, GdkEvent*, gpointer)
{
    const auto* event = static_cast<XEvent*>(native);
    Display* display = event->xany.display;
    // ConfigureNotify also comes for moves and resizes, so the listener can be called with the
    // order unchanged.
    const bool ours = event->type == ConfigureNotify || event->type == MapNotify;
    const bool managerOrder =
        event->type == PropertyNotify && event->xproperty.window == DefaultRootWindow(display) &&
        event->xproperty.atom ==
            gdk_x11_get_xatom_by_name_for_display(gdk_x11_lookup_xdisplay(display), "_NET_CLIENT_LIST_STACKING");
    if ((ours || managerOrder) && g_changed) g_changed();
    return GDK_FILTER_CONTINUE;
}

}  // namespace

bool StackedAbove(GdkWindow* upper, GdkWindow* lower)
{
    GdkDisplay* gdkDisplay = gdk_window_get_display(upper);
    Display* display = GDK_DISPLAY_XDISPLAY(gdkDisplay);
    // A window may vanish during the query, and GDK ends the program on an X error outside a trap.
    gdk_x11_display_error_trap_push(gdkDisplay);
    const Window top = FrameOf(upper);
    const Window bottom = FrameOf(lower);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    int topIndex = -1, bottomIndex = -1;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        // Bottom of the stack first.
        for (unsigned i = 0; i < count; ++i) {
            if (children[i] == top) topIndex = static_cast<int>(i);
            if (children[i] == bottom) bottomIndex = static_cast<int>(i);
        }
        if (children) XFree(children);
    }
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    // A frame not found stays at -1: 5 against -1 gives true, -1 against 3 false, and a failed
    // query, -1 against -1, true.
    return topIndex >= bottomIndex;
}

void RestackAbove(GdkWindow* upper, GdkWindow* lower) { gdk_window_restack(upper, lower, TRUE); }

void WatchStackingOrder(void (*changed)())
{
    g_changed = changed;
    Display* display = gdk_x11_get_default_xdisplay();
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    // XSelectInput replaces this client's whole mask on the root, so the events already selected
    // are kept in it.
    XSelectInput(display, root, attributes.your_event_mask | PropertyChangeMask);
    gdk_window_add_filter(nullptr, OnXEvent, nullptr);
}
