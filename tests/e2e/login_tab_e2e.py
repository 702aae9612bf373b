#!/usr/bin/env python3
"""Tab in the login page with the real executable and the demo site: past either end of the page the focus comes
round to its other end at once, as in a browser, never resting on nothing visible."""
import sys
import tempfile
import unittest

from desktop import ClientProcess, capture, click, client_window, geometry, run, start_site, wait_for

CLIENT = None


def game_requests(log):
    with open(log) as f:
        return [line.split("\t")[0] for line in f if line.startswith("/Game/play.html")]


class LoginTabEndToEnd(unittest.TestCase):
    def setUp(self):
        self.site_log = tempfile.NamedTemporaryFile(prefix="orvel-site-", suffix=".txt")
        self.site, address = start_site(self.site_log.name)
        self.client = ClientProcess(CLIENT, site=address)

    def tearDown(self):
        self.client.stop()
        self.site.terminate()
        self.site.wait()
        self.site_log.close()

    def test_tab_goes_round_the_page(self):
        x, y = geometry(client_window(1306, 839))[:2]
        opening = (x + 527, y + 279, 625, 355)
        wait_for(lambda: len(set(capture(*opening))) > 8, timeout=30, what="the login page")
        click(opening[0] + 460, opening[1] + 83)
        run("xdotool", "type", "--delay", "20", "bob")

        # Password, zone, 登录, then round to the account field, which takes the new name in place of the old.
        run("xdotool", "key", "--delay", "150", "Tab", "Tab", "Tab", "Tab")
        run("xdotool", "type", "--delay", "20", "carol")
        # Backwards from the account field, round to 登录, which the space bar presses.
        run("xdotool", "key", "--delay", "150", "shift+Tab", "space")

        client_window(1920, 1040, timeout=30)
        # The game window shows before its page's request has reached the site.
        requests = wait_for(lambda: game_requests(self.site_log.name), what="the game page's request")
        self.assertEqual(len(requests), 1, requests)
        self.assertIn("&acc=carol&", requests[0])


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
