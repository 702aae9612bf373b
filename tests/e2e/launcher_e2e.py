#!/usr/bin/env python3
"""The real executable on the test display, driven as a player would with xdotool."""
import os
import subprocess
import sys
import tempfile
import time
import unittest

CLIENT = None


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def wait_for(condition, timeout=10.0, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def visible_windows(**query):
    args = ["xdotool", "search", "--onlyvisible"]
    for key, value in query.items():
        args += [f"--{key}", value]
    result = subprocess.run(args, capture_output=True, text=True)
    return result.stdout.split()


def geometry(window):
    values = dict(line.split("=", 1) for line in run("xdotool", "getwindowgeometry", "--shell", window).split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def capture(x, y, width, height):
    """The screen's pixels in a rectangle, as raw RGB bytes."""
    data = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "ppm:-"],
                          check=True, capture_output=True).stdout
    # P6 header: magic, width, height, maxval, each followed by white space.
    fields, offset = [], 0
    while len(fields) < 4:
        while data[offset:offset + 1].isspace():
            offset += 1
        start = offset
        while not data[offset:offset + 1].isspace():
            offset += 1
        fields.append(data[start:offset])
    return data[offset + 1:]


class LauncherEndToEnd(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        env = dict(os.environ, HOME=self.home.name, XDG_DATA_HOME=f"{self.home.name}/data",
                   XDG_CONFIG_HOME=f"{self.home.name}/config", XDG_CACHE_HOME=f"{self.home.name}/cache")
        self.client = subprocess.Popen([CLIENT], env=env, stdout=subprocess.DEVNULL)
        self.window = wait_for(lambda: next((w for w in visible_windows(classname="orvel-client")
                                             if geometry(w)[2:] == (1306, 839)), None), what="the launcher")
        run("xdotool", "mousemove", "5", "1000")

    def tearDown(self):
        if self.client.poll() is None:
            self.client.kill()
            self.client.wait()
        self.home.cleanup()

    def test_player_session(self):
        x, y, width, height = geometry(self.window)
        self.assertEqual((x, y, width, height), (307, 100, 1306, 839))

        # Hovering the official-site button brightens its picture on screen.
        button = (x + 621, y + 254, 71, 24)
        before = capture(*button)
        run("xdotool", "mousemove", str(x + 650), str(y + 265))
        wait_for(lambda: capture(*button) != before, what="the hover picture")

        # Dragging the frame moves the window by as much as the pointer moved.
        grab = (x + 490, y + 450)
        run("xdotool", "mousemove", str(grab[0]), str(grab[1]), "mousedown", "1")
        for step in range(1, 11):
            run("xdotool", "mousemove", str(grab[0] + 6 * step), str(grab[1] + 4 * step))
            time.sleep(0.02)
        run("xdotool", "mouseup", "1")
        moved = wait_for(lambda: geometry(self.window)[:2] if geometry(self.window)[:2] != (x, y) else None,
                         what="the window to move")
        self.assertEqual(moved, (x + 60, y + 40))
        x, y = moved

        # Close, answered Yes with Enter, ends the run with exit code 0.
        run("xdotool", "mousemove", str(x + 1186), str(y + 252), "click", "1")
        box = wait_for(lambda: next(iter(visible_windows(name="登录器")), None), what="the exit question")
        run("xdotool", "windowfocus", "--sync", box, "key", "Return")
        self.assertEqual(self.client.wait(timeout=10), 0)


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
