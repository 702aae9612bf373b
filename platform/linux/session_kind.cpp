#include "platform/linux/session_kind.h"

#include <cstdlib>
#include <string_view>

// The login manager names the session's kind. Where it names neither (unset, or "tty" for a compositor started
// from a console), a Wayland compositor announces itself by its socket.
bool IsWaylandSession()
{
    const char* type = std::getenv("XDG_SESSION_TYPE");
    const std::string_view kind = type ? type : "";
    if (kind == "wayland" || kind == "x11") return kind == "wayland";
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return display && *display;
}
