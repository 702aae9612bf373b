/*
 * Follows the X windows that a window manager wraps around GDK windows. TrackFrame finds the
 * frame, selects structure events on it and stores the callback in g_frames under the frame's id;
 * one filter for the whole process then looks up each ConfigureNotify there and runs the callback.
 * An entry goes when its frame is destroyed or when UntrackFrame is given its data pointer.
 */
#include "platform/linux/frame_tracking.h"

#include <gdk/gdkx.h>

#include <unordered_map>

// X's headers come last: they define macros such as None and Status.
#include <X11/Xlib.h>

namespace {

struct Tracked {
    void (*moved)(void*);
    void* data;
};
std::unordered_map<Window, Tracked> g_frames;

GdkFilterReturn OnXEvent(GdkXEvent* native, GdkEvent*, gpointer)
{
    const auto* event = static_cast<XEvent*>(native);
    if (event->type == DestroyNotify) g_frames.erase(event->xdestroywindow.window);
    if (event->type != ConfigureNotify) return GDK_FILTER_CONTINUE;
    const auto it = g_frames.find(event->xconfigure.window);
    // A move can also be reported through the parent, with event naming the parent; taking only
    // the window's own report avoids calling back twice for one step.
    if (it != g_frames.end() && event->xconfigure.event == event->xconfigure.window) it->second.moved(it->second.data);
    return GDK_FILTER_CONTINUE;
}

Window FrameOfX(Display* display, Window window)
{
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
        if (children) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

}  // namespace

unsigned long FrameOf(GdkWindow* window)
{
    GdkDisplay* gdkDisplay = gdk_window_get_display(window);
    // The window may vanish on the server during the walk; without the trap, GDK would end the
    // program on the X error.
    gdk_x11_display_error_trap_push(gdkDisplay);
    const Window frame = FrameOfX(GDK_DISPLAY_XDISPLAY(gdkDisplay), GDK_WINDOW_XID(window));
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    return frame;
}

void UntrackFrame(void* data)
{
    std::erase_if(g_frames, [data](const auto& entry) { return entry.second.data == data; });
}

void TrackFrame(GdkWindow* window, void (*moved)(void*), void* data)
{
    static const bool filtered = (gdk_window_add_filter(nullptr, OnXEvent, nullptr), true);
    (void)filtered;
    UntrackFrame(data);
    const Window frame = FrameOf(window);
    // Without a frame there is nothing to follow. Going on would also replace the event mask GDK
    // selected on its own window, since XSelectInput sets the whole mask for this client.
    if (frame == GDK_WINDOW_XID(window)) return;
    GdkDisplay* gdkDisplay = gdk_window_get_display(window);
    gdk_x11_display_error_trap_push(gdkDisplay);
    XSelectInput(GDK_DISPLAY_XDISPLAY(gdkDisplay), frame, StructureNotifyMask);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    g_frames[frame] = {moved, data};
}
