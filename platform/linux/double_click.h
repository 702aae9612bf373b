// Recognises the second press of a double click, as Windows does, by time and distance from the first.
#pragma once

#include <gtk/gtk.h>

class DoubleClick {
public:
    // True when this press completes a double click; such a press does not start another.
    bool IsSecondPress(GtkSettings* settings, const GdkEventButton& press);

private:
    guint32 time_ = 0;
    double x_ = -1000, y_ = -1000;
    guint button_ = 0;
};
