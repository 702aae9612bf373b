// Tab at either end of a page: the focus goes round to the page's other end, as in a browser, where it passes
// through the browser's own controls on the way.
#pragma once

#include <gtk/gtk.h>

// At the end of its tab chain a page gives the keyboard focus away to what lies around its view. A view in the
// client has nothing around it, so the focus would rest on nothing visible until the next Tab: the view keeps the
// focus instead and the page takes that Tab at once, which from no element brings the focus to its first element
// (with Shift, its last).
void WrapTabAround(GtkWidget* view);
