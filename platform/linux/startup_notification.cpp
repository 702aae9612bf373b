/*
 * Carries the desktop's start-up id from the environment to the X display in two steps, holding it
 * in a static string between them.
 */
#include "platform/linux/startup_notification.h"

#include <gdk/gdkx.h>

#include <string>

namespace {

constexpr char kStartupId[] = "DESKTOP_STARTUP_ID";

std::string& TakenId()
{
    static std::string id;
    return id;
}

}  // namespace

void TakeStartupNotificationId()
{
    const char* id = g_getenv(kStartupId);
    if (!id || !*id) return;
    // An id that is not UTF-8 is dropped, yet still leaves the environment.
    if (g_utf8_validate(id, -1, nullptr)) TakenId() = id;
    g_unsetenv(kStartupId);
}

void GiveStartupNotificationIdToDisplay()
{
    GdkDisplay* display = gdk_display_get_default();
    if (TakenId().empty() || !GDK_IS_X11_DISPLAY(display)) return;
    gdk_x11_display_set_startup_notification_id(display, TakenId().c_str());
}
