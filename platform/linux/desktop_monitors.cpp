/*
 * Builds the monitor list from the X server's RandR data and takes the primary monitor's work area
 * from GDK. The two sources meet in the first entry, which is the primary monitor where the server
 * marks one.
 */
#include "platform/linux/desktop_monitors.h"

#include <gdk/gdkx.h>

#include <algorithm>

// X's headers come last: they define macros such as None and Status.
#include <X11/extensions/Xrandr.h>

namespace {

RECT RectOf(const GdkRectangle& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

GdkMonitor* GdkPrimaryMonitor(GdkDisplay* display)
{
    // X may have no primary monitor set; the first one stands in, and the result is still null
    // when GDK has no monitor at all.
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    return monitor ? monitor : gdk_display_get_monitor(display, 0);
}

// The server's own list; empty where it has no RandR 1.5.
std::vector<DisplayMonitor> ListedMonitors(GdkDisplay* display)
{
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    int major = 0, minor = 0;
    // Version 1.5 becomes 105 and passes, while 1.4 becomes 104 and gives the empty list.
    if (!XRRQueryVersion(x, &major, &minor) || major * 100 + minor < 105) return {};
    int count = 0;
    XRRMonitorInfo* listed = XRRGetMonitors(x, DefaultRootWindow(x), True, &count);
    std::vector<DisplayMonitor> monitors;
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = listed[i];
        const RECT area{m.x, m.y, m.x + m.width, m.y + m.height};
        // The primary goes to the front, the others keep the server's order behind it.
        monitors.insert(m.primary ? monitors.begin() : monitors.end(), DisplayMonitor{area, area});
    }
    if (listed) XRRFreeMonitors(listed);
    return monitors;
}

RECT Intersection(const RECT& a, const RECT& b)
{
    // Rectangles that do not overlap give right <= left or bottom <= top, which the caller has to
    // test for.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

std::vector<DisplayMonitor> DesktopMonitors()
{
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* primary = GdkPrimaryMonitor(display);
    GdkRectangle geometry{0, 0, 0, 0}, work{0, 0, 0, 0};
    if (primary) {
        gdk_monitor_get_geometry(primary, &geometry);
        gdk_monitor_get_workarea(primary, &work);
    }
    std::vector<DisplayMonitor> monitors = ListedMonitors(display);
    // Guarantees one entry, so that front() below is valid; without any GDK monitor it is an
    // all-zero rectangle.
    if (monitors.empty()) monitors.push_back({RectOf(geometry), RectOf(geometry)});
    DisplayMonitor& first = monitors.front();
    const RECT within = Intersection(first.area, RectOf(work));
    // With an area of 1920 by 1080 and a work area starting at y = 30, work becomes 0, 30, 1920,
    // 1080. An empty overlap keeps the whole area.
    if (within.right > within.left && within.bottom > within.top) first.work = within;
    return monitors;
}
