#include "platform/linux/configure_serials.h"

#include <gdk/gdkx.h>

#include <deque>
#include <unordered_map>

// X's headers come last: they define macros such as None and Status.
#include <X11/Xlib.h>

namespace {

struct Configure {
    unsigned long serial;
    int width, height;
};

// GDK reads every pending X event before it hands out the first, so each window's serials wait in order.
std::unordered_map<Window, std::deque<Configure>> g_serials;

Display* XDisplay() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

// GDK hands out configure events for its top-level windows only.
bool IsTopLevel(Window xid)
{
    GdkWindow* window = gdk_x11_window_lookup_for_display(gdk_display_get_default(), xid);
    return window && gdk_window_get_window_type(window) == GDK_WINDOW_TOPLEVEL;
}

GdkFilterReturn OnXEvent(GdkXEvent* native, GdkEvent*, gpointer)
{
    const auto* event = static_cast<XEvent*>(native);
    if (event->type == DestroyNotify) g_serials.erase(event->xdestroywindow.window);
    if (event->type == ConfigureNotify && event->xconfigure.event == event->xconfigure.window &&
        IsTopLevel(event->xconfigure.window)) {
        const XConfigureEvent& configure = event->xconfigure;
        g_serials[configure.window].push_back({configure.serial, configure.width, configure.height});
    }
    return GDK_FILTER_CONTINUE;
}

}  // namespace

void WatchConfigureSerials() { gdk_window_add_filter(nullptr, OnXEvent, nullptr); }

unsigned long EndRequests()
{
    Display* display = XDisplay();
    const unsigned long last = NextRequest(display) - 1;
    XNoOp(display);
    XFlush(display);
    return last;
}

unsigned long TakeConfigureSerial(GdkWindow* window, const GdkEventConfigure& event)
{
    auto& serials = g_serials[GDK_WINDOW_XID(window)];
    if (serials.empty()) return 0;
    const Configure configure = serials.front();
    serials.pop_front();
    // An event that is not the one recorded first leaves the order unknown.
    if (configure.width != event.width || configure.height != event.height) {
        serials.clear();
        return 0;
    }
    return configure.serial;
}
