"""A desktop's GlobalShortcuts portal on a private session bus: it opens sessions, binds the shortcuts a program asks
for (or, as a player who declines would, refuses them), and presses them. It answers from a thread of its own, so
that a program that waits for its answers gets them while the test goes on. Needs Debian's python3-gi."""
import threading

from gi.repository import Gio, GLib

PORTAL = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
PORTAL_XML = """
<node>
  <interface name="org.freedesktop.portal.GlobalShortcuts">
    <method name="CreateSession">
      <arg type="a{sv}" name="options" direction="in"/><arg type="o" name="handle" direction="out"/>
    </method>
    <method name="BindShortcuts">
      <arg type="o" name="session_handle" direction="in"/><arg type="a(sa{sv})" name="shortcuts" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/><arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
    <signal name="Activated">
      <arg type="o" name="session_handle"/><arg type="s" name="shortcut_id"/><arg type="t" name="timestamp"/>
      <arg type="a{sv}" name="options"/>
    </signal>
  </interface>
</node>"""
SESSION_XML = """
<node>
  <interface name="org.freedesktop.portal.Session"><method name="Close"/></interface>
</node>"""


class ShortcutsPortal:
    """Every session it opened, with the shortcuts bound in it as (id, description, preferred trigger), and whether
    the program closed it."""

    def __init__(self, address, accept=True):
        self.accept = accept
        self.sessions = {}
        self.closed = set()
        self._lock = threading.Lock()
        self._ready = threading.Event()
        self._context = GLib.MainContext()
        self._loop = GLib.MainLoop(self._context)
        self._thread = threading.Thread(target=self._serve, args=(address,), daemon=True)
        self._thread.start()
        self._ready.wait(10)

    def bound(self):
        """The shortcuts of the sessions still open: {session: [(id, description, trigger)]}."""
        with self._lock:
            return {s: list(shortcuts) for s, shortcuts in self.sessions.items() if s not in self.closed}

    def activate(self, session, shortcut):
        """The player presses the shortcut."""
        self.connection.emit_signal(None, PATH, SHORTCUTS, "Activated",
                                    GLib.Variant("(osta{sv})", (session, shortcut, 0, {})))

    def stop(self):
        self._context.invoke_full(GLib.PRIORITY_DEFAULT, self._loop.quit)
        self._thread.join(10)

    def _serve(self, address):
        self._context.push_thread_default()
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self._session_interface = Gio.DBusNodeInfo.new_for_xml(SESSION_XML).interfaces[0]
        interface = Gio.DBusNodeInfo.new_for_xml(PORTAL_XML).interfaces[0]
        self.connection.register_object(PATH, interface, self._on_call, self._on_property, None)
        self.connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "RequestName", GLib.Variant("(su)", (PORTAL, 4)), None, Gio.DBusCallFlags.NONE,
                                  5000, None)
        self._ready.set()
        self._loop.run()
        self._context.pop_thread_default()

    @staticmethod
    def _object_path(kind, sender, token):
        return f"{PATH}/{kind}/{sender[1:].replace('.', '_')}/{token}"

    def _respond(self, request, code, results):
        """The answer comes after the method's reply, as a portal's does once the desktop has decided."""
        def send(*_):
            self.connection.emit_signal(None, request, "org.freedesktop.portal.Request", "Response",
                                        GLib.Variant("(ua{sv})", (code, results)))
            return GLib.SOURCE_REMOVE
        source = GLib.idle_source_new()
        source.set_callback(send)
        source.attach(self._context)

    def _on_call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "CreateSession":
            options = parameters.unpack()[0]
            request = self._object_path("request", sender, options["handle_token"])
            session = self._object_path("session", sender, options["session_handle_token"])
            connection.register_object(session, self._session_interface, self._on_session_call, None, None)
            with self._lock:
                self.sessions[session] = []
            invocation.return_value(GLib.Variant("(o)", (request,)))
            self._respond(request, 0, {"session_handle": GLib.Variant("s", session)})
        elif method == "BindShortcuts":
            session, shortcuts, _, options = parameters.unpack()
            request = self._object_path("request", sender, options["handle_token"])
            with self._lock:
                self.sessions[session] = [(i, o.get("description"), o.get("preferred_trigger")) for i, o in shortcuts]
            invocation.return_value(GLib.Variant("(o)", (request,)))
            bound = [(i, {"description": GLib.Variant("s", o.get("description", "")),
                          "trigger_description": GLib.Variant("s", o.get("preferred_trigger", ""))})
                     for i, o in shortcuts]
            if self.accept:
                self._respond(request, 0, {"shortcuts": GLib.Variant("a(sa{sv})", bound)})
            else:
                self._respond(request, 1, {})

    def _on_session_call(self, connection, sender, path, interface, method, parameters, invocation):
        with self._lock:
            self.closed.add(path)
        invocation.return_value(None)

    def _on_property(self, connection, sender, path, interface, name):
        return GLib.Variant("u", 1)
