#!/usr/bin/python3
"""The boss key in a Wayland session, with the real executable and a GlobalShortcuts portal of the test's own on a
private session bus: the key is bound through the portal, not grabbed from X, and the portal's activations hide and
show the game window; a desktop that declines it or offers no portal is told of when the boss key dialog closes. In
an X11 session the X grab stays, whatever the bus offers."""
import sys
import tempfile
import unittest

from commands_e2e import BOSS_KEY, CTRL_ALT, write_registry
from desktop import (ClientProcess, KeyGrabber, answer_box, click, is_visible, log_in, run, start_site,
                     visible_windows, wait_for)
from shortcuts_portal import ShortcutsPortal
from status_notifier_panel import PrivateSessionBus

CLIENT = None
CTRL_ALT_Z = '"hotkey"=dword:0000065a\n'


class GlobalShortcutsEndToEnd(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="orvel-e2e-")
        self.site_log = tempfile.NamedTemporaryFile(prefix="orvel-site-", suffix=".txt")
        self.site, self.address = start_site(self.site_log.name)
        self.bus = PrivateSessionBus()
        self.grabber = KeyGrabber()
        self.portal = None
        self.client = None

    def tearDown(self):
        if self.client:
            self.client.stop()
        if self.portal:
            self.portal.stop()
        self.bus.stop()
        self.grabber.close()
        self.site.terminate()
        self.site.wait()
        self.site_log.close()

    def start(self, session_type):
        """The client in a session of that kind, on the private bus, with Ctrl+Alt+Z stored as its boss key."""
        write_registry(self.home, CTRL_ALT_Z)
        self.client = ClientProcess(CLIENT, home=self.home, site=self.address,
                                    variables={"DBUS_SESSION_BUS_ADDRESS": self.bus.address,
                                               "XDG_SESSION_TYPE": session_type, "WAYLAND_DISPLAY": "wayland-0"})
        return log_in("bob")

    def bound_session(self, trigger):
        """The open session whose one shortcut asks for the trigger."""
        def find():
            return next((s for s, shortcuts in self.portal.bound().items()
                         if [(i, t) for i, _, t in shortcuts] == [(trigger, trigger)]), None)
        return wait_for(find, what=f"the portal to bind {trigger}")

    def set_boss_key(self, keys):
        click(*BOSS_KEY)
        dialog = wait_for(lambda: next(iter(visible_windows(name="设置老板键")), None), what="the boss key dialog")
        run("xdotool", "mousemove", "--window", dialog, "54", "52", "click", "1")
        run("xdotool", "key", keys)
        run("xdotool", "key", "Return")
        wait_for(lambda: dialog not in visible_windows(name="设置老板键"), what="the dialog to close")

    def activate_and_wait(self, session, shortcut, game, shown):
        self.portal.activate(session, shortcut)
        wait_for(lambda: is_visible(game) == shown, what=f"the game window {'shown' if shown else 'hidden'}")

    def test_the_session_kind_chooses_the_x_grab_or_the_portal(self):
        self.portal = ShortcutsPortal(self.bus.address)
        # X11, though a Wayland socket is announced: the X grab, and nothing asked of the portal.
        game = self.start("x11")
        wait_for(lambda: not self.grabber.can_take("z", CTRL_ALT), what="the client's X grab")
        self.assertEqual(self.portal.sessions, {})
        run("xdotool", "key", "ctrl+alt+z")
        wait_for(lambda: not is_visible(game), what="the game window hidden by the grabbed key")
        self.client.stop(keep_home=True)

        game = self.start("wayland")
        session = self.bound_session("CTRL+ALT+z")
        self.assertIn("CTRL+ALT+z", self.portal.bound()[session][0][1])
        # XWayland's grab would see the key only in our own windows: the client holds none.
        self.assertTrue(self.grabber.can_take("z", CTRL_ALT))
        self.activate_and_wait(session, "CTRL+ALT+z", game, False)
        self.activate_and_wait(session, "CTRL+ALT+z", game, True)

        # Another combination: the old session is closed, the new one bound and working, and no box comes.
        self.set_boss_key("ctrl+alt+x")
        new = self.bound_session("CTRL+ALT+x")
        wait_for(lambda: session in self.portal.closed, what="the old session to close")
        self.activate_and_wait(new, "CTRL+ALT+x", game, False)
        self.activate_and_wait(new, "CTRL+ALT+x", game, True)
        self.assertEqual(visible_windows(name="提示"), [])

    def test_wayland_portal_that_declines_is_told(self):
        self.portal = ShortcutsPortal(self.bus.address, accept=False)
        game = self.start("wayland")
        self.set_boss_key("ctrl+alt+x")
        answer_box("提示", "Return")
        self.assertEqual(self.portal.bound(), {}, "a declined session left open")
        self.assertTrue(is_visible(game))

    def test_wayland_without_portal_is_told(self):
        game = self.start("wayland")
        self.set_boss_key("ctrl+alt+x")
        answer_box("提示", "Return")
        self.assertTrue(self.grabber.can_take("x", CTRL_ALT))
        self.assertTrue(is_visible(game))


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
