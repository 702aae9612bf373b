#!/usr/bin/env python3
"""From login to game with the real executable and the demo site: the player logs in inside the launcher's
opening and plays in the game window."""
import os
import subprocess
import sys
import unittest

from desktop import ClientProcess, capture, client_window, geometry, run, visible_windows, wait_for

CLIENT = None
SHOTS = None


class LoginEndToEnd(unittest.TestCase):
    def setUp(self):
        self.assertTrue(os.environ.get("ORVEL_SITE"), "the test command serves the demo site")
        self.client = ClientProcess(CLIENT)

    def tearDown(self):
        self.client.stop()

    def test_login_hands_off_to_the_game_window(self):
        launcher = client_window(1306, 839)
        opening = (307 + 527, 100 + 279, 625, 355)
        # The login page paints the opening, which is plain black until it does.
        wait_for(lambda: len(set(capture(*opening))) > 8, timeout=30, what="the login page")
        if SHOTS:
            run("import", "-window", "root", "-crop", "1306x839+307+100", f"{SHOTS}/launcher-login.png")

        # The account field has the focus: type a name and log in with Enter.
        run("xdotool", "mousemove", str(opening[0] + 10), str(opening[1] + 10))
        run("xdotool", "type", "--delay", "20", "bob")
        run("xdotool", "key", "Return")

        game = client_window(1920, 1040, timeout=30)
        wait_for(lambda: not subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "orvel-client"],
                                            capture_output=True, text=True).stdout.count(launcher),
                 what="the launcher to hide")
        # The login host has no size: it is off the screen, not a 1 x 1 window left on it.
        self.assertFalse([w for w in visible_windows(classname="orvel-client") if geometry(w)[2:] == (1, 1)])
        # The zone title, white on black, right of the logo.
        wait_for(lambda: b"\xff\xff\xff" in capture(66, 3, 75, 32), what="the white zone title")
        # The game page fills the window below the strip.
        wait_for(lambda: len(set(capture(2, 40, 600, 400))) > 8, timeout=30, what="the game page")
        if SHOTS:
            run("import", "-window", "root", f"{SHOTS}/game.png")

        # Hovering the close button shows its hover picture.
        close = (1920 - 30, 2, 23, 23)
        before = wait_for(lambda: (lambda shot: shot if len(set(shot)) > 4 else None)(capture(*close)),
                          what="the close button")
        run("xdotool", "mousemove", str(close[0] + 11), str(close[1] + 11))
        wait_for(lambda: capture(*close) != before, what="the close button's hover picture")

        # A double click on the strip restores the window to its normal size, centred on the work area.
        run("xdotool", "mousemove", "900", "20", "click", "--repeat", "2", "--delay", "80", "1")
        wait_for(lambda: geometry(game) == ((1920 - 1297) // 2, (1040 - 703) // 2, 1297, 703),
                 what="the restored game window")

        # Dragging the strip moves it by as much as the pointer moved.
        x, y = (1920 - 1297) // 2, (1040 - 703) // 2
        run("xdotool", "mousemove", str(x + 600), str(y + 12), "mousedown", "1")
        for step in range(1, 11):
            run("xdotool", "mousemove", str(x + 600 - 5 * step), str(y + 12 + 3 * step))
        run("xdotool", "mouseup", "1")
        wait_for(lambda: geometry(game)[:2] == (x - 50, y + 30), what="the moved game window")


def is_flash(shot):
    """A panel a player takes for a hung program: mostly plain black, or plain white in a large part."""
    pixels = list(zip(shot[0::3], shot[1::3], shot[2::3]))
    return pixels.count((0, 0, 0)) > len(pixels) // 2 or pixels.count((255, 255, 255)) > len(pixels) // 5


def shows_a_page(shot):
    # The loading picture has two flat colours; a page has many more.
    return len(set(shot)) > 8


class FirstPicturesEndToEnd(unittest.TestCase):
    """From the launcher's first picture to the login page, and from the hand-off to the game page, the player sees
    the loading picture or the page, never a black or white panel; with both of the machine's cores busy too."""

    def setUp(self):
        self.load = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(os.cpu_count() or 2)]
        self.client = ClientProcess(CLIENT)

    def tearDown(self):
        self.client.stop()
        for busy in self.load:
            busy.kill()
            busy.wait()

    def sample_until_page(self, area, what):
        """Samples the area until it shows a page; returns the samples."""
        shots = []

        def page():
            shots.append(capture(*area))
            return shows_a_page(shots[-1])

        wait_for(page, timeout=60, what=what)
        return shots

    def test_only_the_loading_picture_comes_before_each_page(self):
        x, y = geometry(client_window(1306, 839, timeout=30))[:2]
        wait_for(lambda: any(capture(x + 1100, y + 200, 40, 40)), timeout=30, what="the frame's first picture")
        opening = (x + 527, y + 279, 625, 355)
        shots = self.sample_until_page(opening, "the login page")
        self.assertFalse([n for n, shot in enumerate(shots) if is_flash(shot)], f"of {len(shots)} samples")

        run("xdotool", "mousemove", str(opening[0] + 460), str(opening[1] + 83), "click", "1")
        run("xdotool", "type", "--delay", "20", "bob")
        run("xdotool", "key", "Return")
        client_window(1920, 1040, timeout=30)
        # The game page's top left corner, under the strip.
        shots = self.sample_until_page((2, 40, 600, 300), "the game page")
        self.assertFalse([n for n, shot in enumerate(shots) if is_flash(shot)], f"of {len(shots)} samples")


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    SHOTS = os.environ.get("ORVEL_SCREENSHOTS")
    unittest.main()
