#!/usr/bin/env python3
"""The launcher of the real executable on the test display, driven as a player would with xdotool."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from desktop import (ClientProcess, capture, client_window, drag_launcher, geometry, hover_site_button, run, start_site,
                     visible_windows, wait_for)

CLIENT = None


class LauncherEndToEnd(unittest.TestCase):
    def setUp(self):
        self.client = ClientProcess(CLIENT)
        self.window = client_window(1306, 839)
        run("xdotool", "mousemove", "5", "1000")

    def tearDown(self):
        self.client.stop()

    def test_player_session(self):
        x, y, width, height = geometry(self.window)
        self.assertEqual((x, y, width, height), (307, 100, 1306, 839))

        hover_site_button(x, y)
        moved = drag_launcher(self.window, x, y)
        self.assertEqual(moved, (x + 60, y + 40))
        x, y = moved

        # Close, answered Yes with Enter, ends the run with exit code 0.
        # On a busy machine the drag's own pointer grab may still be ending and take the first click: click again
        # while no question shows (the question disables the launcher, so a late second click does nothing).
        def exit_question():
            box = wait_for(lambda: next(iter(visible_windows(name="登录器")), None), timeout=3, fail=False)
            if not box:
                run("xdotool", "mousemove", str(x + 1186), str(y + 252), "click", "1")
            return box

        run("xdotool", "mousemove", str(x + 1186), str(y + 252), "click", "1")
        box = wait_for(exit_question, what="the exit question")
        run("xdotool", "windowfocus", "--sync", box, "key", "Return")
        self.assertEqual(self.client.process.wait(timeout=10), 0)


class SlowSiteEndToEnd(unittest.TestCase):
    def test_opening_is_never_black_while_the_login_page_comes(self):
        requests = tempfile.NamedTemporaryFile(prefix="orvel-site-", suffix=".txt")
        site, address = start_site(requests.name, "--delay", "60")
        client = ClientProcess(CLIENT, site=address)
        try:
            x, y = geometry(client_window(1306, 839))[:2]
            # From the frame's first picture until the site has the page's request, and once more after: the page
            # cannot have painted, as the site holds every answer for a minute.
            wait_for(lambda: any(capture(x + 1100, y + 200, 40, 40)), what="the frame's first picture")
            shots = []

            def opening_after_request():
                shots.append(capture(x + 527, y + 279, 625, 355))
                return len(shots) > 1 and os.path.getsize(requests.name) > 0

            wait_for(opening_after_request, what="the login page's request")
            shots.append(capture(x + 527, y + 279, 625, 355))
            for shot in shots:
                pixels = {shot[i:i + 3] for i in range(0, len(shot), 3)}
                self.assertNotIn(b"\0\0\0", pixels)
                self.assertGreater(len(pixels), 1)
        finally:
            client.stop()
            site.terminate()
            site.wait()
            site.stdout.close()
            requests.close()


class UninstallEndToEnd(unittest.TestCase):
    def test_uninstall_shows_only_its_notice_and_keeps_the_file_it_ran_from(self):
        # A copy of the client outside the install folder: the uninstallation removes the installed copy, never the
        # player's own file.
        folder = tempfile.mkdtemp(prefix="orvel-copy-")
        copy = os.path.join(folder, "orvel-client")
        shutil.copy2(CLIENT, copy)
        client = ClientProcess(copy, "/uninst")
        try:
            # The notice bears the client's name, not a caption that speaks of an error.
            box = wait_for(lambda: next(iter(visible_windows(name="^orvel-client$")), None),
                           what="the uninstall notice")
            self.assertEqual(visible_windows(classname="orvel-client"), [box], "no window but the notice")
            run("xdotool", "windowfocus", "--sync", box, "key", "Return")
            self.assertEqual(client.process.wait(timeout=10), 0)
            self.assertTrue(os.path.exists(copy))
        finally:
            client.stop()
            shutil.rmtree(folder)


class NoDisplayEndToEnd(unittest.TestCase):
    def test_without_an_x_display_it_says_so_in_one_line_and_fails(self):
        home = tempfile.mkdtemp(prefix="orvel-e2e-")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(HOME=home, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                   XDG_CACHE_HOME=f"{home}/cache")
        try:
            result = subprocess.run([CLIENT], env=env, capture_output=True, text=True, timeout=30)
        finally:
            shutil.rmtree(home)
        self.assertNotEqual(result.returncode, 0)
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertIn("X11 display", lines[0])
        self.assertIn("Wayland", lines[0])


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
