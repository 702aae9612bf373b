#!/usr/bin/env python3
"""The real executable on a desktop with no window manager, with openbox and with xfwm4 and its compositor: the
login page stays in the launcher's opening whatever the player and the window manager do, and the game window
follows the window manager's moves, resizes and maximised state."""
import subprocess
import sys
import unittest

from desktop import (ClientProcess, WindowManager, capture, client_window, geometry, mapped, run, stacking_order,
                     visible_windows, wait_for, window_property)

CLIENT = None
LAUNCHER = (307, 100, 1306, 839)
OPENING = (527, 279)
WORK = (0, 0, 1920, 1040)
NORMAL = ((1920 - 1297) // 2, (1040 - 703) // 2, 1297, 703)


def top_first():
    """Every window on the root, top of the stack first."""
    lines = run("xwininfo", "-root", "-children").splitlines()
    return [int(line.split()[0], 16) for line in lines if line.strip().startswith("0x")]


def frame_of(window):
    """The window's ancestor among the root's children: its frame under a window manager."""
    while True:
        tree = run("xwininfo", "-id", str(window), "-tree")
        parent = int(tree.split("Parent window id: ")[1].split()[0], 16)
        root = int(tree.split("Root window id: ")[1].split()[0], 16)
        if parent == root:
            return window
        window = parent


def stacked_above(upper, lower):
    order = top_first()
    return order.index(frame_of(int(upper))) < order.index(frame_of(int(lower)))


def centre(rect):
    x, y, width, height = rect
    return x + width // 2, y + height // 2


def page_shown(x, y):
    """The login page, not black, fills the launcher's opening."""
    return len(set(capture(x + OPENING[0], y + OPENING[1], 625, 355))) > 8


def is_maximized(window):
    state = window_property(window, "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


class DesktopEndToEnd(unittest.TestCase):
    def run_session(self, manager):
        wm = WindowManager(manager) if manager else None
        client = ClientProcess(CLIENT)
        try:
            self.check_launcher(manager)
            self.check_game(manager)
        finally:
            client.stop()
            if wm:
                wm.stop()

    def test_without_window_manager(self):
        self.run_session(None)

    def test_openbox(self):
        self.run_session("openbox")

    def test_xfwm4_with_compositor(self):
        self.run_session("xfwm4")

    def owned_page_on_top(self, launcher, host):
        x, y = geometry(launcher)[:2]
        return geometry(host)[:2] == (x + OPENING[0], y + OPENING[1]) and stacked_above(host, launcher) and \
            page_shown(x, y)

    def check_message_box(self, manager, title, owner, key):
        box = wait_for(lambda: next(iter(visible_windows(name=title)), None), what=f"the box {title}")
        self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", window_property(box, "_NET_WM_WINDOW_TYPE"))
        self.assertIn(f"window id # {hex(int(owner))}", window_property(box, "WM_TRANSIENT_FOR"))
        box_x, box_y = centre(geometry(box))
        owner_x, owner_y = centre(geometry(owner))
        self.assertLessEqual(abs(box_x - owner_x), 2)
        self.assertLessEqual(abs(box_y - owner_y), 40)  # a window manager's title bar may push it down
        # Motif hints, which both window managers read: functions move and close; decorations border, title and
        # menu, so no minimise or maximise button.
        self.assertIn("= 0x3, 0x24, 0x1a, ", window_property(box, "_MOTIF_WM_HINTS"))
        if manager == "xfwm4":
            actions = window_property(box, "_NET_WM_ALLOWED_ACTIONS")
            self.assertNotIn("MINIMIZE", actions)
            self.assertNotIn("MAXIMIZE", actions)
        run("xdotool", "windowfocus", "--sync", box, "key", key)
        wait_for(lambda: box not in visible_windows(name=title), what=f"the box {title} to close")

    def check_launcher(self, manager):
        launcher = client_window(*LAUNCHER[2:])
        host = client_window(625, 355)
        self.assertEqual(geometry(launcher), LAUNCHER)
        wait_for(lambda: self.owned_page_on_top(launcher, host), timeout=30, what="the login page in the opening")
        x, y = LAUNCHER[:2]

        # At start the keyboard is in the page: typing, with no click first, fills the account field.
        field = (x + OPENING[0] + 340, y + OPENING[1] + 72, 250, 22)
        empty = capture(*field)
        run("xdotool", "type", "--delay", "20", "abc")
        wait_for(lambda: capture(*field) != empty, what="the typed text in the account field")

        # Close answered No, then a click on the frame: the page stays above the launcher.
        run("xdotool", "mousemove", str(x + 1186), str(y + 252), "click", "1")
        self.check_message_box(manager, "登录器", launcher, "Escape")
        wait_for(lambda: self.owned_page_on_top(launcher, host), what="the page above the launcher after the box")
        run("xdotool", "mousemove", str(x + 490), str(y + 450), "click", "1")
        if manager:
            wait_for(lambda: int(run("xdotool", "getactivewindow")) in (int(launcher), int(host)),
                     what="the launcher to be activated")
        wait_for(lambda: self.owned_page_on_top(launcher, host), what="the page above the launcher after a click")

        # Dragging the frame takes the page along at every step.
        def page_follows():
            left, top = geometry(launcher)[:2]
            return geometry(host)[:2] == (left + OPENING[0], top + OPENING[1])

        grab = (x + 470, y + 420)  # away from the click, which would make this press a double click
        run("xdotool", "mousemove", str(grab[0]), str(grab[1]), "mousedown", "1")
        for step in range(1, 6):
            run("xdotool", "mousemove", str(grab[0] + 12 * step), str(grab[1] + 8 * step))
            wait_for(page_follows, what="the page to follow the launcher")
        run("xdotool", "mouseup", "1")
        wait_for(lambda: geometry(launcher)[:2] == (x + 60, y + 40), what="the launcher to move")
        wait_for(lambda: self.owned_page_on_top(launcher, host), what="the page above the moved launcher")

        # Minimised, the launcher takes the page along; restored by the window manager, it brings it back.
        x, y = geometry(launcher)[:2]
        run("xdotool", "mousemove", str(x + 1151), str(y + 239), "click", "1")
        wait_for(lambda: not mapped(launcher) and not mapped(host), what="the launcher and the page to go")
        if manager:
            run("xdotool", "windowactivate", launcher)
            wait_for(lambda: mapped(launcher) and mapped(host) and self.owned_page_on_top(launcher, host),
                     what="the page back in the restored launcher")

    def check_game(self, manager):
        if not manager:
            # Nothing but the client can bring back a window minimised without a window manager.
            return
        x, y = geometry(client_window(*LAUNCHER[2:]))[:2]
        run("xdotool", "mousemove", str(x + OPENING[0] + 460), str(y + OPENING[1] + 83), "click", "1")
        run("xdotool", "key", "ctrl+a")
        run("xdotool", "type", "--delay", "20", "bob")
        run("xdotool", "key", "Return")
        game = client_window(*WORK[2:], timeout=30)
        # After the hand-off the login host, sized 0 x 0, is nowhere on the screen.
        self.assertFalse([w for w in visible_windows(classname="orvel-client") if geometry(w)[2:] == (1, 1)])
        self.assertIn('"orvel-client", "orvel-client"', window_property(game, "WM_CLASS"))
        self.assertIn("Icon (", window_property(game, "_NET_WM_ICON"))
        self.assertIn("minimum size: 970 by 700", window_property(game, "WM_NORMAL_HINTS"))
        wait_for(lambda: is_maximized(game), what="the window manager to hold the game window maximised")
        run("xdotool", "mousemove", "900", "20")
        close_button = wait_for(lambda: (lambda shot: shot if len(set(shot)) > 4 else None)(
            capture(WORK[2] - 30, 2, 23, 23)), what="the close button")

        # The strip's double click and the maximise button agree with the window manager.
        run("xdotool", "mousemove", "900", "20", "click", "--repeat", "2", "--delay", "80", "1")
        wait_for(lambda: not is_maximized(game) and geometry(game) == NORMAL, what="the restored game window")
        x, y, width, height = NORMAL
        run("xdotool", "mousemove", str(x + width - 60 + 11), str(y + 13), "click", "1")
        wait_for(lambda: is_maximized(game) and geometry(game) == WORK, what="the maximised game window")
        run("xdotool", "mousemove", "900", "20", "click", "--repeat", "2", "--delay", "80", "1")
        wait_for(lambda: not is_maximized(game) and geometry(game) == NORMAL, what="the game window restored again")

        # The window manager maximises it: the client lays the strip out for the new width.
        run("wmctrl", "-i", "-r", game, "-b", "add,maximized_vert,maximized_horz")
        wait_for(lambda: geometry(game) == WORK and capture(WORK[2] - 30, 2, 23, 23) == close_button,
                 what="the strip laid out for the maximised window")
        run("wmctrl", "-i", "-r", game, "-b", "remove,maximized_vert,maximized_horz")
        wait_for(lambda: not is_maximized(game), what="the window manager to restore the game window")

        # The window manager's resize (Alt and the right button) reaches the client, down to 970 x 700 and no less.
        x, y, width, height = geometry(game)
        for dx, dy, expected in ((100, 50, (width + 100, height + 50)), (-900, -600, (970, 700))):
            x, y, width, height = geometry(game)
            run("xdotool", "mousemove", str(x + width - 40), str(y + height - 40), "keydown", "alt", "mousedown", "3")
            run("xdotool", "mousemove", str(x + width - 40 + dx), str(y + height - 40 + dy))
            run("xdotool", "mouseup", "3", "keyup", "alt")
            wait_for(lambda: geometry(game)[2:] == expected, what=f"a game window of {expected}")
            left, top, w, h = geometry(game)
            wait_for(lambda: capture(left + w - 30, top + 2, 23, 23) == close_button,
                     what="the close button at the new right edge")

        # Close asks in a dialog box over the game window; No keeps playing.
        left, top, w, h = geometry(game)
        run("xdotool", "mousemove", str(left + w - 30 + 11), str(top + 13), "click", "1")
        self.check_message_box(manager, "提示", game, "Escape")
        self.assertTrue(mapped(game))


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
