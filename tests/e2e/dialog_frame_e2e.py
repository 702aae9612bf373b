#!/usr/bin/env python3
"""The client's fixed-size dialogs under a window manager, with the real executable: the boss key dialog and a
message box are framed as dialogs, which can be moved and closed but neither minimised nor maximised."""
import os
import sys
import unittest

from commands_e2e import BOSS_KEY
from desktop import (ClientProcess, WindowManager, answer_box, click, client_window, geometry, log_in, run,
                     visible_windows, wait_for, window_property)

CLIENT = None
# Motif hints, which window managers read: functions move and close; decorations border, title and menu.
DIALOG_MOTIF_HINTS = "= 0x3, 0x24, 0x1a, "


class DialogFrameEndToEnd(unittest.TestCase):
    def check_dialog(self, manager, title):
        window = wait_for(lambda: next(iter(visible_windows(name=title)), None), what=f"the window {title}")
        self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", window_property(window, "_NET_WM_WINDOW_TYPE"))
        self.assertIn(DIALOG_MOTIF_HINTS, window_property(window, "_MOTIF_WM_HINTS"))
        # What the window manager offers: openbox keeps minimising for every dialog whatever its hints say.
        actions = window_property(window, "_NET_WM_ALLOWED_ACTIONS")
        self.assertNotIn("MAXIMIZE", actions)
        if manager != "openbox":
            self.assertNotIn("MINIMIZE", actions)
        return window

    def run_session(self, manager):
        wm = WindowManager(manager)
        client = ClientProcess(CLIENT, site=os.environ.get("ORVEL_SITE"))
        try:
            # The launcher's close question, answered No.
            x, y = geometry(client_window(1306, 839))[:2]
            click(x + 1186, y + 252)
            self.check_dialog(manager, "登录器")
            answer_box("登录器", "Escape")

            log_in("bob")
            click(*BOSS_KEY)
            dialog = self.check_dialog(manager, "设置老板键")
            run("xdotool", "windowfocus", "--sync", dialog, "key", "Escape")
            wait_for(lambda: dialog not in visible_windows(name="设置老板键"), what="the dialog to close")
        finally:
            client.stop()
            wm.stop()

    def test_openbox(self):
        self.run_session("openbox")

    @unittest.skipUnless(os.environ.get("ORVEL_E2E_XFWM4"), "xfwm4 now and then misses a step under load; set "
                         "ORVEL_E2E_XFWM4=1 to run it")
    def test_xfwm4(self):
        self.run_session("xfwm4")


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
