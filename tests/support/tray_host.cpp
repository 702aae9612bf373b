/*
 * Counts tray icons by walking the X window tree. TrayIconCount searches the root's children for
 * the tray's panel by its class hint, and CountDockedIcons adds up the windows two levels below
 * it.
 */
#include "tests/support/tray_host.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

#include <cstring>

namespace {

bool IsTrayPanel(Display* display, Window window)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) return false;
    const bool panel = hint.res_name && hint.res_class && std::strcmp(hint.res_name, "panel") == 0 &&
                       std::strcmp(hint.res_class, "trayer") == 0;
    // XGetClassHint allocates both strings, and the caller must free them.
    XFree(hint.res_name);
    XFree(hint.res_class);
    return panel;
}

// The tray gives every docked icon a socket window; the icon's own window sits inside it.
int CountDockedIcons(Display* display, Window panel)
{
    Window root, parent, *sockets = nullptr;
    unsigned socketCount = 0;
    int icons = 0;
    if (!XQueryTree(display, panel, &root, &parent, &sockets, &socketCount)) return 0;
    for (unsigned i = 0; i < socketCount; ++i) {
        Window* plugs = nullptr;
        unsigned plugCount = 0;
        // Sums the children of each socket: three sockets with one window each give 3, and an
        // empty socket adds nothing.
        if (XQueryTree(display, sockets[i], &root, &parent, &plugs, &plugCount)) icons += static_cast<int>(plugCount);
        if (plugs) XFree(plugs);
    }
    if (sockets) XFree(sockets);
    return icons;
}

}  // namespace

int TrayIconCount()
{
    Display* display = gdk_x11_get_default_xdisplay();
    // Waits until the server has processed the requests sent so far on this connection, so the
    // tree reflects them.
    XSync(display, False);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    int icons = -1;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    // Stops at the first panel found. A panel without icons gives 0, which stays distinct from the
    // -1 for no tray.
    for (unsigned i = 0; i < count && icons < 0; ++i) {
        if (IsTrayPanel(display, children[i])) icons = CountDockedIcons(display, children[i]);
    }
    if (children) XFree(children);
    return icons;
}
