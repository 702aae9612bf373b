#!/usr/bin/env python3
"""Full screen in the game window with the real executable and the demo site, on a desktop with a panel along the
bottom: with no window manager, with openbox and with xfwm4 and its compositor. F11 covers the monitor, the panel
included, with the strip still there; F11, or an Esc the game does not take, comes back; hiding and the tray bring
the window back as it went."""
import os
import sys
import unittest

from desktop import (ClientProcess, EachDesktop, Panel, WindowManager, capture, click, geometry, log_in, mapped,
                     run, stacked_above, tray_icon, wait_for, window_property)

CLIENT = None
MONITOR = (0, 0, 1920, 1040)
PANEL_HEIGHT = 30
SHOTS = os.environ.get("ORVEL_E2E_SHOTS")


def full_screen_state(window):
    return "_NET_WM_STATE_FULLSCREEN" in window_property(window, "_NET_WM_STATE")


class FullScreenEndToEnd(EachDesktop, unittest.TestCase):
    def run_session(self, manager):
        panel = Panel(height=PANEL_HEIGHT)
        wm = WindowManager(manager) if manager else None
        client = ClientProcess(CLIENT)
        try:
            # A window manager keeps the panel's strip out of the work area; with none, nothing does.
            work = (0, 0, 1920, 1040 - PANEL_HEIGHT) if manager else MONITOR
            game = log_in(work_area=work[2:])
            self.check(manager, game, panel, work)
            self.assertEqual(client.error_output(), "")
        finally:
            client.stop()
            if wm:
                wm.stop()
            panel.close()

    def strip_drawn(self, rect):
        """The close button at the strip's right end, where the tray does not cover it."""
        x, y, width, _ = rect
        return len(set(capture(x + width - 30, y + 2, 23, 23))) > 4

    def full_screen(self, manager, game, panel):
        return geometry(game) == MONITOR and stacked_above(game, panel.window) and self.strip_drawn(MONITOR) and \
            (not manager or full_screen_state(game))

    def back(self, manager, game, panel, work):
        return geometry(game) == work and self.strip_drawn(work) and \
            (not manager or (not full_screen_state(game) and stacked_above(panel.window, game)))

    def key(self, game, keys):
        run("xdotool", "windowfocus", "--sync", game, "key", keys)

    def check(self, manager, game, panel, work):
        is_full = lambda: self.full_screen(manager, game, panel)
        is_back = lambda: self.back(manager, game, panel, work)
        wait_for(is_back, timeout=30, what="the game window on the work area")
        # The game page, not the loading picture, so that the game can take its keys.
        wait_for(lambda: len(set(capture(400, 300, 600, 300))) > 8, timeout=30, what="the game page")

        self.key(game, "F11")
        wait_for(is_full, what="the game window over the whole monitor")
        if SHOTS:
            run("import", "-window", "root", f"{SHOTS}/full-screen-{manager or 'none'}.png")
        self.key(game, "F11")
        wait_for(is_back, what="F11 to bring the window back")

        # The game takes an Esc while it is played (it pauses), and leaves the next one alone: F11 after the first
        # comes back, so the first one left full screen as it was.
        self.key(game, "F11")
        wait_for(is_full, what="the game window full screen again")
        self.key(game, "space")
        self.key(game, "Escape")
        self.key(game, "F11")
        wait_for(is_back, what="F11 after an Esc the game took to bring the window back")
        self.key(game, "F11")
        wait_for(is_full, what="full screen once more")
        self.key(game, "Escape")
        wait_for(is_back, what="an Esc the paused game leaves alone to bring the window back")

        # Hidden by its button and shown by the tray, it is full screen as it went.
        self.key(game, "F11")
        wait_for(is_full, what="full screen before hiding")
        click(MONITOR[2] - 120 + 11, 13)
        wait_for(lambda: not mapped(game), what="the hide button to hide the game window")
        icon = wait_for(tray_icon, what="the tray icon")
        click(*icon)
        wait_for(lambda: mapped(game) and is_full(), what="the tray to show the game window full screen")
        if SHOTS:
            run("import", "-window", "root", f"{SHOTS}/full-screen-shown-{manager or 'none'}.png")
        self.key(game, "F11")
        wait_for(is_back, what="F11 to bring the shown window back")


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
