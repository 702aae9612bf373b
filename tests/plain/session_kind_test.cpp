#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/linux/session_kind.h"

namespace {

struct Environment {
    const char* sessionType;  // null: not set
    const char* waylandDisplay;
    bool wayland;
};

void SetOrUnset(const char* name, const char* value)
{
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

// The session type decides where it says wayland or x11; elsewhere a Wayland compositor's socket does.
TEST(SessionKind, TheSessionTypeDecidesAndTheWaylandSocketOtherwise)
{
    const Environment cases[] = {
        {"wayland", nullptr, true}, {"x11", "wayland-0", false}, {"tty", "wayland-1", true},
        {nullptr, "wayland-0", true}, {nullptr, "", false},       {"tty", nullptr, false},
    };
    for (const Environment& c : cases) {
        SetOrUnset("XDG_SESSION_TYPE", c.sessionType);
        SetOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
        EXPECT_EQ(IsWaylandSession(), c.wayland)
            << (c.sessionType ? c.sessionType : "(unset)") << " " << (c.waylandDisplay ? c.waylandDisplay : "(unset)");
    }
}

}  // namespace
