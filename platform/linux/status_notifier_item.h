// A tray icon as a StatusNotifierItem on the session bus: desktops whose tray takes no XEmbed icons (GNOME's
// extensions, KDE Plasma, most panels of today) show these through their StatusNotifierWatcher.
#pragma once

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "platform/linux/double_click.h"
#include "platform/linux/owned.h"

class StatusNotifierItem {
public:
    // shown: true once a watcher has taken the item, false while none has (there is none, or it went away).
    // activate: a left click, with whether it completes a double click.
    // contextMenu: the host asks the item to show its menu itself.
    struct Handlers {
        std::function<void(bool shown)> shown;
        std::function<void(bool doubleClick)> activate;
        std::function<void()> contextMenu;
    };

    // Puts the item on the bus; the handlers are told from the main loop. Without a session bus the item is never
    // shown, which the shown handler hears once that is known.
    StatusNotifierItem(GdkPixbuf* icon, const std::string& tip, Handlers handlers);
    ~StatusNotifierItem();
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

private:
    static void OnBusReady(GObject*, GAsyncResult* result, gpointer self);
    static void OnNameAcquired(GDBusConnection*, const gchar*, gpointer self);
    static void OnNameLost(GDBusConnection*, const gchar*, gpointer self);
    static void OnWatcherAppeared(GDBusConnection*, const gchar*, const gchar*, gpointer self);
    static void OnWatcherVanished(GDBusConnection*, const gchar*, gpointer self);
    static void OnRegistered(GObject* connection, GAsyncResult* result, gpointer self);
    static void OnMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self);
    static GVariant* OnGetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                   GError**, gpointer self);

    void PutOnBus();
    void Activate(int x, int y);

    Handlers handlers_;
    std::string busName_;
    std::string tip_;
    GVariantPtr pixmaps_;
    GObjectPtr<GDBusConnection> connection_;
    GObjectPtr<GCancellable> cancellable_;
    guint objectId_ = 0;
    guint ownerId_ = 0;
    guint watchId_ = 0;
    DoubleClick doubleClick_;
};
