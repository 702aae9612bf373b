#!/usr/bin/env python3
"""The game window's buttons and the boss key with the real executable, the demo site and xdotool."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

from desktop import (CONTROL_MASK, MOD1_MASK, ClientProcess, KeyGrabber, answer_box, click, files_containing,
                     geometry, install_recording_browser, is_visible, log_in, run, start_site, tray_icon,
                     visible_windows, wait_for)

CLIENT = None

# The strip's buttons on a game window 1920 pixels wide: a point inside each.
REFRESH, PAY, SITE, BOSS_KEY, CLEAR_CACHE = ((x + 10, 28) for x in (1460, 1530, 1600, 1670, 1740))
CLOSE = (1890 + 11, 2 + 11)
CTRL_ALT = CONTROL_MASK | MOD1_MASK


def write_registry(home, values):
    """The settings an installed client has, with the given values lines."""
    os.makedirs(f"{home}/config/orvel-client", exist_ok=True)
    with open(f"{home}/config/orvel-client/registry.reg", "w") as f:
        f.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\OrvelMicroClient]\n\"Installed\"=dword:00000001\n"
                + values)


def lines(path):
    try:
        with open(path) as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


class CommandsEndToEnd(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="orvel-e2e-")
        self.opened = install_recording_browser(self.home)
        # The site's log holds the session addresses, so it stays out of the client's home.
        self.site_log = tempfile.NamedTemporaryFile(prefix="orvel-site-", suffix=".txt")
        self.requests = self.site_log.name
        self.site, self.address = start_site(self.requests)
        self.grabber = KeyGrabber()
        self.client = None

    def tearDown(self):
        if self.client:
            self.client.stop()
        self.grabber.close()
        self.site.terminate()
        self.site.wait()
        self.site_log.close()

    def session_token(self):
        """The token of the first game page address the site served."""
        game = next(line for line in lines(self.requests) if line.startswith("/Game/play.html"))
        return re.search(r"[?&](token=[^&\t]+)", game).group(1)

    def game_page_cookies(self):
        """The cookies the site saw with each request for the game page, oldest first."""
        return [line.split("\t")[1] for line in lines(self.requests) if line.startswith("/Game/play.html")]

    def set_boss_key(self, keys):
        click(*BOSS_KEY)
        dialog = wait_for(lambda: next(iter(visible_windows(name="设置老板键")), None), what="the boss key dialog")
        self.assertEqual(geometry(dialog)[2:], (325, 110))
        run("xdotool", "mousemove", "--window", dialog, "54", "52", "click", "1")  # into the key field
        run("xdotool", "key", keys)
        run("xdotool", "key", "Return")
        wait_for(lambda: dialog not in visible_windows(name="设置老板键"), what="the dialog to close")

    def press_and_wait(self, keys, window, shown):
        run("xdotool", "key", keys)
        wait_for(lambda: is_visible(window) == shown, what=f"the game window {'shown' if shown else 'hidden'}")

    def start(self):
        self.client = ClientProcess(CLIENT, home=self.home, site=self.address)

    def test_buttons_and_boss_key(self):
        write_registry(self.home, "")
        self.start()
        game = log_in("bob")
        wait_for(lambda: len(self.game_page_cookies()) == 1, what="the game page")

        # Recharge and the official site open in the default browser with the exact addresses.
        click(*PAY)
        click(*SITE)
        wait_for(lambda: len(lines(self.opened)) == 2, what="two pages in the browser")
        self.assertEqual(lines(self.opened), [f"{self.address}/Pay/index/game_id/79.html?server=12&account=bob",
                                              f"{self.address}/Game/index/game_id/79.html"])

        # The login page remembered the account in a cookie; clearing the cache forgets it, as the site sees on
        # the next load of the game page.
        self.assertEqual(self.game_page_cookies(), ["acc=bob"])
        click(*CLEAR_CACHE)
        answer_box("orvel-client", "Return")
        click(*REFRESH)
        wait_for(lambda: len(self.game_page_cookies()) == 2, what="the reloaded game page")
        self.assertEqual(self.game_page_cookies()[-1], "-")

        # Ctrl+Alt+Z as the boss key, pressed with the focus in the game page: the window hides and comes back
        # maximised.
        self.set_boss_key("ctrl+alt+z")
        # The key is stored, then taken, once the dialog has gone.
        wait_for(lambda: not self.grabber.can_take("z", CTRL_ALT), what="the client to hold Ctrl+Alt+Z")
        with open(f"{self.home}/config/orvel-client/registry.reg") as registry:
            self.assertIn('"hotkey"=dword:0000065a', registry.read())
        click(960, 600)
        self.press_and_wait("ctrl+alt+z", game, False)
        self.press_and_wait("ctrl+alt+z", game, True)
        self.assertEqual(geometry(game), (0, 0, 1920, 1040))

        # With another program's window focused it works the same, and the tray icon toggles the same flag.
        other = subprocess.Popen(["xmessage", "-geometry", "300x100+50+900", "another program"])
        try:
            window = wait_for(lambda: next(iter(visible_windows(classname="xmessage")), None), what="xmessage")
            run("xdotool", "windowfocus", "--sync", window)
            self.press_and_wait("ctrl+alt+z", game, False)
            icon = wait_for(tray_icon, what="the tray icon")
            click(*icon)
            wait_for(lambda: is_visible(game), what="the tray to show the game window")
            self.press_and_wait("ctrl+alt+z", game, False)
            # Each click lands away from the one before, so that two quick ones are not a double click.
            click(icon[0] - 7, icon[1])
            wait_for(lambda: is_visible(game), what="the tray to show the game window")
        finally:
            other.kill()

        # A new key releases the old one at once and works itself.
        self.set_boss_key("ctrl+alt+x")
        wait_for(lambda: self.grabber.can_take("z", CTRL_ALT), what="the old key to be released")
        wait_for(lambda: not self.grabber.can_take("x", CTRL_ALT), what="the client to hold Ctrl+Alt+X")
        self.press_and_wait("ctrl+alt+x", game, False)
        self.press_and_wait("ctrl+alt+x", game, True)

        # Close answered No keeps the game; Yes ends the program with exit code 0 and frees the key.
        click(*CLOSE)
        answer_box("提示", "Escape")
        self.assertTrue(is_visible(game))
        self.assertFalse(self.grabber.can_take("x", CTRL_ALT))
        click(*CLOSE)
        answer_box("提示", "Return")
        self.assertEqual(self.client.process.wait(timeout=10), 0)
        self.assertTrue(self.grabber.can_take("x", CTRL_ALT))

        # After a session of play, no file the client wrote holds its session address.
        self.assertEqual(files_containing(self.home, self.session_token()), [])

        # After a restart the stored key works at once.
        self.client.stop(keep_home=True)
        self.start()
        game = log_in("bob")
        self.press_and_wait("ctrl+alt+x", game, False)
        self.press_and_wait("ctrl+alt+x", game, True)

    def test_a_key_another_program_holds_leaves_the_client_running_without_it(self):
        write_registry(self.home, '"hotkey"=dword:0000065a\n')
        self.start()
        self.assertTrue(self.grabber.hold("z", CTRL_ALT))
        game = log_in("bob")
        run("xdotool", "key", "ctrl+alt+z")
        # The client still answers: its close question comes up, and the game window stays.
        click(*CLOSE)
        answer_box("提示", "Escape")
        self.assertTrue(is_visible(game))
        self.assertIsNone(self.client.process.poll())
        self.grabber.release("z", CTRL_ALT)


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
