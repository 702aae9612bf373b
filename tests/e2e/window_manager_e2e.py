#!/usr/bin/env python3
"""The real executable on a desktop with no window manager, with openbox and with xfwm4 and its compositor: the
login page stays in the launcher's opening whatever the player and the window manager do, and the game window
follows the window manager's moves, resizes and maximised state."""
import sys
import unittest

from desktop import (ClientProcess, EachDesktop, WindowManager, capture, click, client_window, geometry, mapped,
                     run, shown_sizes, stacked_above, tray_icon, visible_windows, wait_for, window_property)

CLIENT = None
LAUNCHER = (307, 100, 1306, 839)
OPENING = (527, 279)
WORK = (0, 0, 1920, 1040)
NORMAL = ((1920 - 1297) // 2, (1040 - 703) // 2, 1297, 703)


def drag_to(x, y, arrived, what):
    """Moves the held pointer to x, y until arrived() holds. A move loop starts a little after the press it answers
    and misses the motion made before: the pointer goes there again, from one pixel away, until the loop follows."""
    def moved():
        run("xdotool", "mousemove", str(x - 1), str(y), "mousemove", str(x), str(y))
        return wait_for(arrived, timeout=2, what=what, fail=False)
    wait_for(moved, timeout=30, what=what)


def centre(rect):
    x, y, width, height = rect
    return x + width // 2, y + height // 2


def page_shown(x, y):
    """The login page, not black and not the loading picture, fills the launcher's opening."""
    return len(set(capture(x + OPENING[0], y + OPENING[1], 625, 355))) > 8


def is_maximized(window):
    state = window_property(window, "_NET_WM_STATE")
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


class DesktopEndToEnd(EachDesktop, unittest.TestCase):
    def run_session(self, manager):
        wm = WindowManager(manager) if manager else None
        client = ClientProcess(CLIENT)
        try:
            self.check_launcher(manager)
            self.check_game(manager)
            # A whole session says nothing on standard error: no warning of ours nor of the toolkit's.
            self.assertEqual(client.error_output(), "")
        finally:
            client.stop()
            if wm:
                wm.stop()

    def owned_page_on_top(self, launcher, host):
        x, y = geometry(launcher)[:2]
        return geometry(host)[:2] == (x + OPENING[0], y + OPENING[1]) and stacked_above(host, launcher) and \
            page_shown(x, y)

    def check_message_box(self, manager, title, owner, key, topmost=None):
        """The box of this title, asked by owner; topmost is the owner's window highest on the desktop, if not the
        owner itself: the box shows above it, where the player sees it."""
        topmost = topmost or owner
        box = wait_for(lambda: next(iter(visible_windows(name=title)), None), what=f"the box {title}")
        self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", window_property(box, "_NET_WM_WINDOW_TYPE"))
        self.assertIn(f"window id # {hex(int(topmost))}", window_property(box, "WM_TRANSIENT_FOR"))
        self.assertTrue(stacked_above(box, topmost))
        # Centred on the owner: a window manager places the box's frame by its own rules, so the owner's centre lies
        # within that frame, not necessarily at its exact centre.
        left, top, width, height = geometry(box)
        extents = window_property(box, "_NET_FRAME_EXTENTS")
        frame_left, frame_right, frame_top, frame_bottom = \
            [int(v) for v in extents.split("=")[1].split(",")] if "=" in extents else (0, 0, 0, 0)
        owner_x, owner_y = centre(geometry(owner))
        self.assertTrue(left - frame_left <= owner_x < left + width + frame_right, geometry(box))
        self.assertTrue(top - frame_top <= owner_y < top + height + frame_bottom, geometry(box))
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
        wait_for(lambda: run("xdotool", "getwindowfocus").strip() == host, what="the keyboard in the login host")
        empty = capture(*field)
        run("xdotool", "type", "--delay", "20", "abc")
        wait_for(lambda: capture(*field) != empty, what="the typed text in the account field")

        # Close answered No, then a click on the frame: the page stays above the launcher.
        run("xdotool", "mousemove", str(x + 1186), str(y + 252), "click", "1")
        self.check_message_box(manager, "登录器", launcher, "Escape", topmost=host)
        wait_for(lambda: self.owned_page_on_top(launcher, host), what="the page above the launcher after the box")
        run("xdotool", "mousemove", str(x + 490), str(y + 450), "click", "1")
        if manager:
            wait_for(lambda: int(run("xdotool", "getactivewindow")) in (int(launcher), int(host)),
                     what="the launcher to be activated")
        wait_for(lambda: self.owned_page_on_top(launcher, host), what="the page above the launcher after a click")

        # Dragging the frame takes the launcher and the page along at every step.
        def both_at(left, top):
            return geometry(launcher)[:2] == (left, top) and geometry(host)[:2] == (left + OPENING[0], top + OPENING[1])

        grab = (x + 470, y + 420)  # away from the click, which would make this press a double click
        run("xdotool", "mousemove", str(grab[0]), str(grab[1]), "mousedown", "1")
        for step in range(1, 6):
            drag_to(grab[0] + 12 * step, grab[1] + 8 * step, lambda: both_at(x + 12 * step, y + 8 * step),
                    what=f"the launcher and the page at step {step}")
        run("xdotool", "mouseup", "1")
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
        # After the hand-off the login host, sized 0 x 0 (which X keeps at 1 x 1), is nowhere on the screen: the
        # hand-off hides it just after the game window shows.
        wait_for(lambda: (1, 1) not in shown_sizes(classname="orvel-client"), what="the login host to go")
        self.assertIn('"orvel-client", "orvel-client"', window_property(game, "WM_CLASS"))
        self.assertIn("Icon (", window_property(game, "_NET_WM_ICON"))
        self.assertIn("minimum size: 970 by 700", window_property(game, "WM_NORMAL_HINTS"))
        wait_for(lambda: is_maximized(game), what="the window manager to hold the game window maximised")

        # The strip's double click and the maximise button agree with the window manager.
        run("xdotool", "mousemove", "900", "20", "click", "--repeat", "2", "--delay", "80", "1")
        wait_for(lambda: not is_maximized(game) and geometry(game) == NORMAL, what="the restored game window")
        # The strip's right end, where the tray does not cover it, as the pictures to find again after a size change.
        x, y, width, height = NORMAL
        def drawn(*rect):
            return wait_for(lambda: (lambda shot: shot if len(set(shot)) > 4 else None)(capture(*rect)),
                            what=f"a button at {rect}")

        close_button = drawn(x + width - 30, y + 2, 23, 23)
        refresh_button = drawn(x + width - 460, y + 20, 40, 16)
        run("xdotool", "mousemove", str(x + width - 60 + 11), str(y + 13), "click", "1")
        wait_for(lambda: is_maximized(game) and geometry(game) == WORK, what="the maximised game window")
        run("xdotool", "mousemove", "900", "20", "click", "--repeat", "2", "--delay", "80", "1")
        wait_for(lambda: not is_maximized(game) and geometry(game) == NORMAL, what="the game window restored again")

        # The window manager maximises it: the client lays the strip out for the new width.
        run("wmctrl", "-i", "-r", game, "-b", "add,maximized_vert,maximized_horz")
        wait_for(lambda: geometry(game) == WORK and capture(WORK[2] - 460, 20, 40, 16) == refresh_button,
                 what="the strip laid out for the maximised window")
        run("wmctrl", "-i", "-r", game, "-b", "remove,maximized_vert,maximized_horz")
        # It comes back to its size from before, which the client's own move to the work area must not replace.
        wait_for(lambda: not is_maximized(game) and geometry(game) == NORMAL,
                 what="the window manager to restore the game window's size from before")

        # The window manager's resize reaches the client, down to 970 x 700 and no less.
        for size, expected in (((width + 100, height + 50), (width + 100, height + 50)), ((300, 200), (970, 700))):
            run("wmctrl", "-i", "-r", game, "-e", f"0,-1,-1,{size[0]},{size[1]}")
            wait_for(lambda: geometry(game)[2:] == expected, what=f"a game window of {expected}")
            left, top, w, h = geometry(game)
            wait_for(lambda: capture(left + w - 30, top + 2, 23, 23) == close_button,
                     what="the close button at the new right edge")

        # A right press on the strip is a left press: a drag with the right button moves the window.
        left, top = geometry(game)[:2]
        grab = (left + 600, top + 10)
        run("xdotool", "mousemove", str(grab[0]), str(grab[1]), "mousedown", "3")
        drag_to(grab[0] + 40, grab[1] + 30, lambda: geometry(game)[:2] == (left + 40, top + 30),
                what="the game window dragged with the right button")
        run("xdotool", "mouseup", "3")

        # A double click on the tray icon toggles once: its second press is a double click, not another press.
        icon = wait_for(tray_icon, what="the tray icon")
        run("xdotool", "mousemove", str(icon[0]), str(icon[1]), "click", "--repeat", "2", "--delay", "80", "1")
        wait_for(lambda: not mapped(game), what="the double click to hide the game window")
        click(icon[0] + 7, icon[1])  # away from the double click, so that it is a click of its own
        wait_for(lambda: mapped(game), what="a click to show the game window again")

        # Close asks in a dialog box over the game window; No keeps playing.
        left, top, w, h = geometry(game)
        run("xdotool", "mousemove", str(left + w - 30 + 11), str(top + 13), "click", "1")
        self.check_message_box(manager, "提示", game, "Escape")
        self.assertTrue(mapped(game))


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
