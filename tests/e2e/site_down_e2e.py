#!/usr/bin/env python3
"""The real executable started while the platform's site is down: the launcher's opening says so in the client's
own look, and shows the login page by itself once the site is up."""
import os
import socket
import subprocess
import sys
import unittest

from desktop import ClientProcess, capture, client_window, run, wait_for

CLIENT = None
SHOTS = None
OPENING = (307 + 527, 100 + 279, 625, 355)
SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "site", "serve.py")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def corner_of_opening():
    """The colour of a pixel near the opening's top left corner: red, green and blue, a byte each."""
    data = capture(OPENING[0] + 4, OPENING[1] + 4, 1, 1)
    return data[::len(data) // 3]  # one byte of each sample, whatever the capture's sample size


class SiteDownEndToEnd(unittest.TestCase):
    def setUp(self):
        self.port = free_port()
        self.client = ClientProcess(CLIENT, site=f"http://127.0.0.1:{self.port}")
        self.site = None

    def tearDown(self):
        self.client.stop()
        if self.site:
            self.site.terminate()
            self.site.wait()

    def test_the_opening_says_the_platform_is_out_of_reach_until_it_is_back(self):
        client_window(1306, 839)
        # The error page's near-black brown, not WebKit's white page nor the empty black opening.
        wait_for(lambda: corner_of_opening() == b"\x0e\x09\x05", timeout=30, what="the error page")
        if SHOTS:
            run("import", "-window", "root", "-crop", "1306x839+307+100", f"{SHOTS}/launcher.png")

        self.site = subprocess.Popen(["python3", SITE, str(self.port)], stdout=subprocess.PIPE, text=True)
        self.assertTrue(self.site.stdout.readline().startswith("serving on "))
        # The login page paints the opening in its own colours, once the next attempt reaches the site.
        wait_for(lambda: corner_of_opening() != b"\x0e\x09\x05" and len(set(capture(*OPENING))) > 8, timeout=30,
                 what="the login page")


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    SHOTS = os.environ.get("ORVEL_SCREENSHOTS")
    unittest.main()
