#include "platform/linux/session_kind.h"

#include <cstdlib>
#include <string_view>

// The session's login manager names the kind; without that, a Wayland compositor announces itself by its socket.
bool IsWaylandSession()
{
    const char* type = std::getenv("XDG_SESSION_TYPE");
    if (type && *type) return std::string_view(type) == "wayland";
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return display && *display;
}
