#include "platform/linux/late_drag.h"

namespace {

struct LateDrag {
    GtkWidget* window = nullptr;
    int pressX = 0, pressY = 0;    // the press, on the screen
    int originX = 0, originY = 0;  // the window's place at the press
};

LateDrag g_drag;

void MoveTo(double rootX, double rootY)
{
    gtk_window_move(GTK_WINDOW(g_drag.window), g_drag.originX + static_cast<int>(rootX) - g_drag.pressX,
                    g_drag.originY + static_cast<int>(rootY) - g_drag.pressY);
}

}  // namespace

void BeginLateDrag(GtkWidget* window, int pressRootX, int pressRootY)
{
    g_drag = {window, pressRootX, pressRootY};
    gtk_window_get_position(GTK_WINDOW(window), &g_drag.originX, &g_drag.originY);
}

bool FollowLateDrag(GtkWidget* window, const GdkEvent* event)
{
    if (!g_drag.window || window != g_drag.window) return false;
    if (event->type == GDK_MOTION_NOTIFY) {
        // Motion with no button held comes after the release, which this window then never got: the drag is over.
        if (!(event->motion.state & (GDK_BUTTON1_MASK | GDK_BUTTON3_MASK))) {
            g_drag = {};
            return false;
        }
        MoveTo(event->motion.x_root, event->motion.y_root);
        return true;
    }
    if (event->type != GDK_BUTTON_RELEASE) return false;
    MoveTo(event->button.x_root, event->button.y_root);
    g_drag = {};
    return true;
}
