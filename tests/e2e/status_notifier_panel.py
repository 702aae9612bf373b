"""A desktop panel's side of the StatusNotifierItem protocol on a private session bus: the watcher that items
register with and a host that reads and clicks them. Needs Debian's python3-gi."""
import subprocess
import tempfile
import unittest

from gi.repository import Gio, GLib

from desktop import ClientProcess, wait_for

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>"""


BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>"""


class PrivateSessionBus:
    """A session bus of the test's own, so that no desktop's panel takes part; it starts no services."""

    def __init__(self):
        self.config = tempfile.NamedTemporaryFile("w", prefix="orvel-bus-", suffix=".conf")
        self.config.write(BUS_CONFIG)
        self.config.flush()
        self.process = subprocess.Popen(["dbus-daemon", f"--config-file={self.config.name}", "--nofork",
                                         "--print-address"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        self.address = self.process.stdout.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()
        self.config.close()


class Panel:
    """Owns the watcher's name while it runs, and takes every item that registers as its host would show it."""

    def __init__(self, address):
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self.items = []
        interface = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
        self.connection.register_object("/StatusNotifierWatcher", interface, self._on_call, self._on_property, None)
        self.connection.signal_subscribe("org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged",
                                         "/org/freedesktop/DBus", None, Gio.DBusSignalFlags.NONE,
                                         self._on_owner_changed)

    def start(self):
        """Takes the watcher's name, as a panel does when it starts."""
        reply = self._bus_call("RequestName", GLib.Variant("(su)", (WATCHER, 4)))
        assert reply == (1,), f"the watcher's name is taken: {reply}"

    def stop(self):
        """Gives the name up, as a panel that quits does; its items go with it."""
        self._bus_call("ReleaseName", GLib.Variant("(s)", (WATCHER,)))
        self.items = []

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def registered(self):
        """The items registered now, after what the bus has brought."""
        self.pump()
        return list(self.items)

    def item_property(self, service, name):
        return self.connection.call_sync(service, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                                         GLib.Variant("(ss)", (ITEM, name)), None, Gio.DBusCallFlags.NONE, 5000,
                                         None).unpack()[0]

    def activate(self, service, x, y):
        """A left click on the item at x, y on the screen, as a host reports it."""
        self.connection.call_sync(service, "/StatusNotifierItem", ITEM, "Activate", GLib.Variant("(ii)", (x, y)),
                                  None, Gio.DBusCallFlags.NONE, 5000, None)

    def context_menu(self, service, x, y):
        """A right click on the item at x, y on the screen, where the host leaves the menu to the item."""
        self.connection.call_sync(service, "/StatusNotifierItem", ITEM, "ContextMenu", GLib.Variant("(ii)", (x, y)),
                                  None, Gio.DBusCallFlags.NONE, 5000, None)

    def _bus_call(self, method, parameters):
        return self.connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                         method, parameters, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()

    def _on_call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            service = parameters.unpack()[0]
            # A path alone names an object on the caller's own connection.
            if service.startswith("/"):
                service = sender
            self.items.append(service)
            connection.emit_signal(None, path, interface, "StatusNotifierItemRegistered", GLib.Variant("(s)", (service,)))
        invocation.return_value(None)

    def _on_property(self, connection, sender, path, interface, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", self.items)
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        return GLib.Variant("i", 0)

    def _on_owner_changed(self, connection, sender, path, interface, signal, parameters):
        name, _, new_owner = parameters.unpack()
        if not new_owner and name in self.items:
            self.items.remove(name)


class ClientOnPrivateBus(unittest.TestCase):
    """A test of the client on a session bus of the test's own, with a panel that starts only when told."""

    client_path = None

    def setUp(self):
        self.bus = PrivateSessionBus()
        self.panel = Panel(self.bus.address)
        self.client = None

    def tearDown(self):
        if self.client:
            self.client.stop()
        self.bus.stop()

    def start_client(self, home=None):
        self.client = ClientProcess(self.client_path, home=home,
                                    variables={"DBUS_SESSION_BUS_ADDRESS": self.bus.address})

    def the_item(self):
        return wait_for(lambda: next(iter(self.panel.registered()), None), what="the item to register")
