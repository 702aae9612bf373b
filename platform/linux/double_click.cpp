/*
 * Compares each button press with the remembered one and either reports a pair and forgets it, or
 * remembers the new press.
 */
#include "platform/linux/double_click.h"

#include <cmath>

bool DoubleClick::IsSecondPress(GtkSettings* settings, const GdkEventButton& press)
{
    gint doubleTime = 400, doubleDistance = 5;
    g_object_get(settings, "gtk-double-click-time", &doubleTime, "gtk-double-click-distance", &doubleDistance, nullptr);
    // The unsigned subtraction stays right when the millisecond clock wraps past 32 bits. GDK
    // numbers buttons from 1, so the initial button_ of 0 matches no press.
    const bool second = press.button == button_ && press.time - time_ <= guint32(doubleTime) &&
                        std::abs(press.x_root - x_) <= doubleDistance && std::abs(press.y_root - y_) <= doubleDistance;
    // A third press starts a new pair rather than making a second double click.
    if (second) {
        *this = DoubleClick{};
    } else {
        time_ = press.time;
        x_ = press.x_root;
        y_ = press.y_root;
        button_ = press.button;
    }
    return second;
}
