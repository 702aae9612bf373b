#!/usr/bin/python3
"""Something dragged from another program onto a page inside the client never replaces the page: the client's views
take no drops, a file's or a link's, so the player's login page stays where it was."""
import os
import subprocess
import sys
import tempfile
import unittest

from desktop import ClientProcess, capture, client_window, run, wait_for

CLIENT = None
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "file_drag_source.py")
OPENING = (307 + 527, 100 + 279, 625, 355)
# The login form's heading, which no animation of the page changes.
HEADING = (OPENING[0] + 280, OPENING[1] + 15, 320, 45)


def drag_onto_the_opening(offered):
    """Drags what another program offers onto the middle of the opening; that program's word on how it ended."""
    source = subprocess.Popen([sys.executable, SOURCE, offered, "20", "20"], stdout=subprocess.PIPE, text=True)
    try:
        if source.stdout.readline().strip() != "ready":
            raise AssertionError("the drag source did not start")
        x, y = OPENING[0] + OPENING[2] // 2, OPENING[1] + OPENING[3] // 2
        run("xdotool", "mousemove", "60", "60", "mousedown", "1")
        for step in range(1, 21):
            run("xdotool", "mousemove", str(60 + (x - 60) * step // 20), str(60 + (y - 60) * step // 20))
        run("xdotool", "mouseup", "1")
        return source.stdout.readline().strip()
    finally:
        source.kill()
        source.wait()
        source.stdout.close()


class FileDropEndToEnd(unittest.TestCase):
    def setUp(self):
        self.assertTrue(os.environ.get("ORVEL_SITE"), "the test command serves the demo site")
        self.client = ClientProcess(CLIENT)
        self.folder = tempfile.TemporaryDirectory(prefix="orvel-drop-")

    def tearDown(self):
        self.client.stop()
        self.folder.cleanup()

    def test_nothing_dropped_on_the_login_page_replaces_it(self):
        page = os.path.join(self.folder.name, "dropped.html")
        with open(page, "w", encoding="utf-8") as dropped:
            dropped.write("<html><body style='margin:0;background:#ff0000;height:100vh'></body></html>")
        client_window(1306, 839)
        wait_for(lambda: len(set(capture(*OPENING))) > 8, timeout=30, what="the login page")
        heading = capture(*HEADING)

        for offered in (page, os.environ["ORVEL_SITE"] + "/Service/index.html"):
            with self.subTest(offered=offered):
                self.assertEqual(drag_onto_the_opening(offered), "refused", "the client's view took the drop")
                self.assertEqual(capture(*HEADING), heading, "the login page was replaced")


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
