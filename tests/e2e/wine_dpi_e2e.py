#!/usr/bin/env python3
"""The Windows executable under Wine on a 3840 x 2160 display of the test's own, at 96, 120, 144 and 192 DPI (the
prefix's LogPixels), in one prefix whose DPI changes between the cases: the launcher's size and place, its alpha, a
button hovered and clicked and the login host over the opening, all grown by the DPI over 96; then, in process, the
game window after a hand-off and the host's answer to the browser control.
Arguments: the executable, the folder of the Windows test tools, and a home for the test's prefix.
With ORVEL_SCREENSHOTS set to a folder, the launcher at each DPI is saved there as launcher-<dpi>.png."""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "art"))
from check_skin import read_png, unfilter  # noqa: E402
from desktop import capture, geometry, run, visible_windows, wait_for  # noqa: E402
import wine_client_e2e as shared  # noqa: E402

CLIENT = TOOLS = HOME = None
SCREEN = (3840, 2160)
FRAME = (1306, 839)
# The opening in the frame, the official-site button and the minimise button, at 96 DPI (left, top, right, bottom).
OPENING = (527, 279, 1152, 634)
SITE_BUTTON = (621, 254, 692, 278)
MINIMISE_BUTTON = (1139, 227, 1164, 252)
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"


def at_dpi(pixels, dpi):
    """A length of the 96-DPI layout at this DPI, to the nearest pixel (halves up)."""
    return (pixels * dpi + 48) // 96


def uniform_translucent_pixels(count):
    """Pixels of the frame picture that are neither opaque nor clear and lie in an even patch 7 pixels across, so
    that the picture stretched smoothly keeps their colour: (x, y, (r, g, b, a))."""
    width, height, _, _, _, raw = read_png(shared.FRAME_PNG)
    rows = unfilter(raw, width, height, 4)

    def at(x, y):
        return rows[y][4 * x:4 * x + 4]

    found = []
    for y in range(3, height - 3, 11):
        for x in range(3, width - 3, 11):
            value = at(x, y)
            if 40 <= value[3] <= 215 and all(max(abs(p - q) for p, q in zip(at(x + dx, y + dy), value)) <= 2
                                             for dx in range(-3, 4) for dy in range(-3, 4)):
                found.append((x, y, tuple(value)))
    step = max(1, len(found) // count)
    return found[::step][:count]


class Shot:
    """The screen's pixels in a rectangle, taken at once."""

    def __init__(self, x, y, width, height):
        self.width = width
        self.data = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8",
                                    "rgb:-"], check=True, capture_output=True).stdout

    def at(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.data[offset:offset + 3])


class OwnDisplay:
    """Xvfb with the large screen, and xcompmgr on it so that Wine's layered windows blend exactly."""

    def __init__(self):
        n = 150
        while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            n += 1
        self.name = f":{n}"
        self.server = subprocess.Popen(["Xvfb", self.name, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                                        "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = self.name
        wait_for(lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0, what="Xvfb")
        self.compositor = shared.Compositor()

    def stop(self):
        self.compositor.stop()
        self.server.terminate()
        self.server.wait()


def wine_script(action, *args, env=None):
    return subprocess.run(["bash", shared.WINE_SCRIPT, action, HOME, *args], env=env, capture_output=True, text=True)


def set_dpi(dpi):
    """The prefix's DPI, which the next program reads once the Wine server has started anew."""
    shared.wine("reg", "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
    subprocess.run(["wineserver", "-k"], env=shared.wine_env(), check=False)
    subprocess.run(["wineserver", "-w"], env=shared.wine_env(), check=True)


def launcher_of(size):
    """The launcher's window: the client's window of this size, within a pixel."""
    def shown():
        for window in visible_windows(classname=shared.CLASS):
            width, height = geometry(window)[2:]
            if abs(width - size[0]) <= 1 and abs(height - size[1]) <= 1:
                return window
        return None
    return wait_for(shown, timeout=60, what=f"the launcher of {size}")


class LauncherAtEachDpi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = OwnDisplay()
        started = wine_script("start")
        if started.returncode != 0:
            cls.display.stop()
            raise AssertionError(f"the prefix: {started.stderr}")

    @classmethod
    def tearDownClass(cls):
        wine_script("stop")
        cls.display.stop()

    def setUp(self):
        run("xdotool", "mousemove", "5", str(SCREEN[1] - 5))

    def test_the_launcher_and_the_game_window_grow_with_the_dpi(self):
        samples = uniform_translucent_pixels(8)
        for dpi in (96, 120, 144, 192):
            with self.subTest(dpi=dpi):
                set_dpi(dpi)
                self.check_launcher(dpi, samples)
                self.check_game_window_and_host(dpi)

    def check_launcher(self, dpi, samples):
        size = (at_dpi(FRAME[0], dpi), at_dpi(FRAME[1], dpi))
        centred = ((SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2)
        points = [(0, 0), *((at_dpi(x, dpi), at_dpi(y, dpi)) for x, y, _ in samples)]
        backdrop = Shot(*centred, *size)
        client = shared.Client(CLIENT)
        try:
            window = launcher_of(size)
            x, y, width, height = geometry(window)
            self.assertLessEqual(abs(width - size[0]), 1)
            self.assertLessEqual(abs(height - size[1]), 1)
            self.assertLessEqual(abs(x - centred[0]), 1)
            self.assertLessEqual(abs(y - centred[1]), 1)

            def drawn():
                """The corner lets what lies behind show; each even translucent patch shows the picture's colour
                over what lay behind, by its alpha."""
                shown_now = Shot(x, y, *size)
                if shown_now.at(0, 0) != backdrop.at(0, 0):
                    return False
                for (px, py), (_, _, (r, g, b, a)) in zip(points[1:], samples):
                    shown = shown_now.at(px, py)
                    behind = backdrop.at(px, py)
                    expected = [round(c * a / 255 + k * (255 - a) / 255) for c, k in zip((r, g, b), behind)]
                    if any(abs(got - want) > 4 for got, want in zip(shown, expected)):
                        return False
                return True
            wait_for(drawn, timeout=30, what=f"the frame's picture at {dpi} DPI")

            # The login host covers the opening exactly, each edge scaled on its own.
            left, top, right, bottom = (at_dpi(v, dpi) for v in OPENING)
            host = (x + left, y + top, right - left, bottom - top)
            wait_for(lambda: any(geometry(w) == host for w in visible_windows(classname=shared.CLASS)),
                     what=f"the login host on {host}")
            if os.environ.get("ORVEL_SCREENSHOTS"):
                run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                    os.path.join(os.environ["ORVEL_SCREENSHOTS"], f"launcher-{dpi}.png"))

            # The official-site button's picture changes with the pointer near its box's far corner.
            left, top, right, bottom = (at_dpi(v, dpi) for v in SITE_BUTTON)
            box = (x + left, y + top, right - left, bottom - top)
            before = capture(*box)
            run("xdotool", "mousemove", str(box[0] + box[2] - 2), str(box[1] + box[3] - 2))
            wait_for(lambda: capture(*box) != before, what=f"the hover picture at {dpi} DPI")

            # A click near the minimise button's far corner (outside its 96-DPI box above 96 DPI) minimises the launcher.
            left, top, right, bottom = (at_dpi(v, dpi) for v in MINIMISE_BUTTON)
            run("xdotool", "mousemove", str(x + right - 3), str(y + bottom - 3), "click", "1")
            wait_for(lambda: geometry(window)[:2] != (x, y), what=f"the launcher minimised at {dpi} DPI")
        finally:
            client.stop()

    def check_game_window_and_host(self, dpi):
        """The real game window after a hand-off, and the host's answer to the control, in process at this DPI."""
        tests = "GameWindow.ItsStripButtonsAndLeastSizeGrowWithTheSystemDpi:LoginHost.TheHostUIHandlerAnswersAsThePagesNeed"
        result = wine_script("run", os.path.join(TOOLS, "client_tests.exe"), f"--gtest_filter={tests}",
                             env=dict(os.environ, ORVEL_EXPECTED_DPI=str(dpi)))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("[  PASSED  ] 2 tests", result.stdout)


if __name__ == "__main__":
    CLIENT, TOOLS, HOME = sys.argv[1:4]
    del sys.argv[1:4]
    shared.HOME = HOME
    unittest.main()
