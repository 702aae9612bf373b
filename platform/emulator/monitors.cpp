// The desktop's monitors: which one a window is on, and where on it a window may go.
#include <algorithm>
#include <deque>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/windows.h"

// A monitor is known by its area: a handle stays good for as long as a monitor with that area is on the desktop.
struct MonitorObject {
    RECT area;
};

namespace {

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

LONG OverlapArea(const RECT& a, const RECT& b)
{
    const LONG width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const LONG height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// How far the rectangle lies from the monitor, along the axis it lies farthest.
LONG Distance(const RECT& rect, const RECT& area)
{
    const LONG dx = std::max({area.left - rect.right, rect.left - area.right, LONG{0}});
    const LONG dy = std::max({area.top - rect.bottom, rect.top - area.bottom, LONG{0}});
    return std::max(dx, dy);
}

HMONITOR HandleFor(const RECT& area)
{
    static std::deque<MonitorObject> known;
    auto it = std::ranges::find_if(known, [&](const MonitorObject& m) { return SameRect(m.area, area); });
    if (it != known.end()) return &*it;
    return &known.emplace_back(MonitorObject{area});
}

}  // namespace

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags)
{
    RECT rect{};
    if (!GetWindowRect(hwnd, &rect)) return nullptr;
    const std::vector<DisplayMonitor> monitors = core::TheDriver().Monitors();
    const auto most = std::ranges::max_element(monitors, [&](const DisplayMonitor& a, const DisplayMonitor& b) {
        return OverlapArea(rect, a.area) < OverlapArea(rect, b.area);
    });
    if (OverlapArea(rect, most->area) > 0) return HandleFor(most->area);
    if (flags == MONITOR_DEFAULTTOPRIMARY) return HandleFor(monitors.front().area);
    if (flags != MONITOR_DEFAULTTONEAREST) return nullptr;
    const auto nearest = std::ranges::min_element(monitors, [&](const DisplayMonitor& a, const DisplayMonitor& b) {
        return Distance(rect, a.area) < Distance(rect, b.area);
    });
    return HandleFor(nearest->area);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info)
{
    if (!monitor || !info || info->cbSize != sizeof(MONITORINFO)) return FALSE;
    const std::vector<DisplayMonitor> monitors = core::TheDriver().Monitors();
    const auto it =
        std::ranges::find_if(monitors, [&](const DisplayMonitor& m) { return SameRect(m.area, monitor->area); });
    if (it == monitors.end()) return FALSE;
    info->rcMonitor = it->area;
    info->rcWork = it->work;
    info->dwFlags = it == monitors.begin() ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}
