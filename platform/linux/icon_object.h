// An icon handle: the picture GTK shows for it.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

struct IconObject {
    GdkPixbuf* pixbuf;
};
