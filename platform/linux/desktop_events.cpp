#include "platform/linux/desktop_events.h"

#include <gtk/gtk.h>

#include <utility>

namespace {

// The desktop's event GTK is handling now; a nested main loop handles its own inside it.
const GdkEvent* g_fromDesktop = nullptr;

void HandOnToGtk(GdkEvent* event, gpointer)
{
    const GdkEvent* outer = std::exchange(g_fromDesktop, event);
    gtk_main_do_event(event);
    g_fromDesktop = outer;
}

}  // namespace

void WatchDesktopEvents() { gdk_event_handler_set(HandOnToGtk, nullptr, nullptr); }

bool CameFromDesktop(const GdkEvent* event) { return event == g_fromDesktop; }
