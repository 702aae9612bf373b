#include "platform/linux/status_notifier_item.h"

#include <unistd.h>

#include <atomic>

namespace {

constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";

constexpr const char* kItemXml = R"xml(
<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionMovieName" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate">
      <arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/>
    </method>
    <method name="Scroll">
      <arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/>
    </method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewAttentionIcon"/>
    <signal name="NewOverlayIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
</node>)xml";

GDBusInterfaceInfo* ItemInterface()
{
    static GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kItemXml, nullptr);
    return g_dbus_node_info_lookup_interface(node, kItemInterface);
}

// The bus name a watcher knows the item by; it goes when the item does, which tells the watcher to drop it.
std::string NewBusName()
{
    static std::atomic<int> next{1};
    return std::string(kItemInterface) + "-" + std::to_string(getpid()) + "-" + std::to_string(next++);
}

// The icon's pixels as the protocol carries them: rows of ARGB32 in network byte order, not premultiplied.
GBytes* ArgbPixels(GdkPixbuf* rgba)
{
    const int width = gdk_pixbuf_get_width(rgba), height = gdk_pixbuf_get_height(rgba);
    const int stride = gdk_pixbuf_get_rowstride(rgba);
    const guchar* pixels = gdk_pixbuf_read_pixels(rgba);
    const gsize size = gsize(width) * height * 4;
    auto* argb = static_cast<guchar*>(g_malloc(size));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const guchar* from = pixels + y * stride + x * 4;
            guchar* to = argb + (gsize(y) * width + x) * 4;
            to[0] = from[3];
            to[1] = from[0];
            to[2] = from[1];
            to[3] = from[2];
        }
    }
    return g_bytes_new_take(argb, size);
}

GVariant* Pixmaps(GdkPixbuf* icon)
{
    GVariantBuilder pixmaps;
    g_variant_builder_init(&pixmaps, G_VARIANT_TYPE("a(iiay)"));
    if (icon) {
        const GObjectPtr<GdkPixbuf> rgba(gdk_pixbuf_get_has_alpha(icon) ? GDK_PIXBUF(g_object_ref(icon))
                                                                        : gdk_pixbuf_add_alpha(icon, FALSE, 0, 0, 0));
        const GBytesPtr argb(ArgbPixels(rgba.get()));
        g_variant_builder_add(&pixmaps, "(ii@ay)", gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get()),
                              g_variant_new_from_bytes(G_VARIANT_TYPE_BYTESTRING, argb.get(), TRUE));
    }
    return g_variant_ref_sink(g_variant_builder_end(&pixmaps));
}

GVariant* EmptyPixmaps() { return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0); }

}  // namespace

StatusNotifierItem::StatusNotifierItem(GdkPixbuf* icon, const std::string& tip, Handlers handlers)
    : handlers_(std::move(handlers)),
      busName_(NewBusName()),
      tip_(tip),
      pixmaps_(Pixmaps(icon)),
      cancellable_(g_cancellable_new())
{
    // Finding the bus may mean starting one: that happens off the main loop, which goes on with the start.
    g_bus_get(G_BUS_TYPE_SESSION, cancellable_.get(), OnBusReady, this);
}

StatusNotifierItem::~StatusNotifierItem()
{
    g_cancellable_cancel(cancellable_.get());
    if (!connection_) return;
    if (watchId_) g_bus_unwatch_name(watchId_);
    g_bus_unown_name(ownerId_);
    if (objectId_) g_dbus_connection_unregister_object(connection_.get(), objectId_);
}

void StatusNotifierItem::OnBusReady(GObject*, GAsyncResult* result, gpointer self)
{
    GError* failure = nullptr;
    GObjectPtr<GDBusConnection> connection(g_bus_get_finish(result, &failure));
    const GErrorPtr error(failure);
    // Cancelled: the item is gone, and so is self.
    if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
    auto* item = static_cast<StatusNotifierItem*>(self);
    if (!connection) return item->handlers_.shown(false);
    item->connection_ = std::move(connection);
    item->PutOnBus();
}

void StatusNotifierItem::PutOnBus()
{
    static const GDBusInterfaceVTable vtable{OnMethodCall, OnGetProperty, nullptr, {}};
    objectId_ = g_dbus_connection_register_object(connection_.get(), kItemPath, ItemInterface(), &vtable, this, nullptr,
                                                  nullptr);
    ownerId_ = g_bus_own_name_on_connection(connection_.get(), busName_.c_str(), G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
                                            OnNameAcquired, OnNameLost, this, nullptr);
}

// Only with its name can the item be registered; from then on it follows the watcher as it comes and goes.
void StatusNotifierItem::OnNameAcquired(GDBusConnection* connection, const gchar*, gpointer self)
{
    auto* item = static_cast<StatusNotifierItem*>(self);
    if (item->watchId_) return;
    item->watchId_ = g_bus_watch_name_on_connection(connection, kWatcherName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                                    OnWatcherAppeared, OnWatcherVanished, self, nullptr);
}

void StatusNotifierItem::OnNameLost(GDBusConnection*, const gchar*, gpointer self)
{
    static_cast<StatusNotifierItem*>(self)->handlers_.shown(false);
}

// A watcher that starts (or starts again) after the item knows nothing of it: the item registers with each one.
void StatusNotifierItem::OnWatcherAppeared(GDBusConnection* connection, const gchar*, const gchar*, gpointer self)
{
    auto* item = static_cast<StatusNotifierItem*>(self);
    g_dbus_connection_call(connection, kWatcherName, "/StatusNotifierWatcher", kWatcherName,
                           "RegisterStatusNotifierItem", g_variant_new("(s)", item->busName_.c_str()), nullptr,
                           G_DBUS_CALL_FLAGS_NONE, -1, item->cancellable_.get(), OnRegistered, self);
}

void StatusNotifierItem::OnWatcherVanished(GDBusConnection*, const gchar*, gpointer self)
{
    static_cast<StatusNotifierItem*>(self)->handlers_.shown(false);
}

void StatusNotifierItem::OnRegistered(GObject* connection, GAsyncResult* result, gpointer self)
{
    GError* failure = nullptr;
    const GVariantPtr reply(g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, &failure));
    const GErrorPtr error(failure);
    // Cancelled: the item is gone, and so is self.
    if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
    static_cast<StatusNotifierItem*>(self)->handlers_.shown(reply != nullptr);
}

void StatusNotifierItem::OnMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                                      GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self)
{
    if (g_str_equal(method, "Activate")) {
        gint x = 0, y = 0;
        g_variant_get(parameters, "(ii)", &x, &y);
        static_cast<StatusNotifierItem*>(self)->Activate(x, y);
    } else if (g_str_equal(method, "ContextMenu")) {
        static_cast<StatusNotifierItem*>(self)->handlers_.contextMenu();
    }
    // The menu shows where the pointer is, as the tray's own does. The other clicks and the wheel are answered and
    // ignored.
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

GVariant* StatusNotifierItem::OnGetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                            const gchar* name, GError**, gpointer self)
{
    auto* item = static_cast<StatusNotifierItem*>(self);
    const std::string property = name;
    if (property == "Category") return g_variant_new_string("ApplicationStatus");
    if (property == "Id" || property == "Title") return g_variant_new_string(item->tip_.c_str());
    if (property == "Status") return g_variant_new_string("Active");
    if (property == "WindowId") return g_variant_new_int32(0);
    if (property == "IconPixmap") return g_variant_ref(item->pixmaps_.get());
    if (property == "OverlayIconPixmap" || property == "AttentionIconPixmap") return EmptyPixmaps();
    if (property == "ToolTip") return g_variant_new("(s@a(iiay)ss)", "", EmptyPixmaps(), item->tip_.c_str(), "");
    if (property == "ItemIsMenu") return g_variant_new_boolean(FALSE);
    // The names of themed icons and of an attention movie: the item has only its own picture.
    return g_variant_new_string("");
}

// A host says nothing of double clicks: two activations close together in time and place are one, as a tray's
// own double click would be.
void StatusNotifierItem::Activate(int x, int y)
{
    GdkEventButton press{};
    press.type = GDK_BUTTON_PRESS;
    press.button = 1;
    press.time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    press.x_root = x;
    press.y_root = y;
    handlers_.activate(doubleClick_.IsSecondPress(gtk_settings_get_default(), press));
}
