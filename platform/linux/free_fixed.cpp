/*
 * Defines a GtkFixed subclass whose preferred width and height handlers both report zero, so its
 * children, wherever they are placed, add nothing to the size it requests.
 */
#include "platform/linux/free_fixed.h"

namespace {

struct FreeFixed {
    GtkFixed parent;
};
struct FreeFixedClass {
    GtkFixedClass parent;
};

G_DEFINE_TYPE(FreeFixed, free_fixed, GTK_TYPE_FIXED)

void NoSize(GtkWidget*, gint* minimum, gint* natural) { *minimum = *natural = 0; }

void free_fixed_class_init(FreeFixedClass* klass)
{
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(klass);
    widget->get_preferred_width = NoSize;
    widget->get_preferred_height = NoSize;
}

void free_fixed_init(FreeFixed*) {}

}  // namespace

GtkWidget* FreeFixedNew() { return GTK_WIDGET(g_object_new(free_fixed_get_type(), nullptr)); }
