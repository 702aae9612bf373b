#!/usr/bin/env python3
"""The Windows executable under Wine on the test display, driven as a player would with xdotool: the launcher's
picture with its alpha (under a compositing manager), hover, dragging, the close question, the tray icon, and the
installation and uninstallation on Windows' own shell, links and registry.
Arguments: the executable, the folder of the Windows test tools, and the Wine home that wine.sh started."""
import http.server
import os
import re
import shutil
import subprocess
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "art"))
from check_skin import read_png, unfilter  # noqa: E402
from desktop import (drag_launcher, geometry, hover_site_button, run, start_site, visible_windows,  # noqa: E402
                     wait_for)

CLIENT = TOOLS = HOME = None
# The Windows user name of the prefix in use; None for the shared prefix's own.
WINE_USER = None
WINE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows", "wine.sh")
FRAME_PNG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "png", "153.png")
CLASS = "orvel-client"
SETTINGS_KEY = r"HKCU\Software\OrvelMicroClient"
FEATURE_KEYS = r"HKCU\Software\Microsoft\Internet Explorer\Main\FeatureControl"
EMULATION_KEY = FEATURE_KEYS + r"\FEATURE_BROWSER_EMULATION"
GPU_KEY = FEATURE_KEYS + r"\FEATURE_GPU_RENDERING"
APPS_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def wine_env():
    env = dict(os.environ, HOME=HOME, XDG_CONFIG_HOME=f"{HOME}/.config", XDG_DATA_HOME=f"{HOME}/.local/share",
               XDG_CACHE_HOME=f"{HOME}/.cache", WINEPREFIX=f"{HOME}/prefix", WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree=;winemenubuilder.exe=d")
    # A user name beyond ASCII reaches Wine through a UTF-8 locale.
    return dict(env, USER=WINE_USER, LC_ALL="C.UTF-8") if WINE_USER else env


def wine(*args, check=True):
    """A Windows program run to its end; its standard output."""
    result = subprocess.run(["wine", *args], env=wine_env(), capture_output=True, stdin=subprocess.DEVNULL)
    if check and result.returncode != 0:
        raise AssertionError(f"wine {args}: {result.returncode} {result.stderr.decode(errors='replace')}")
    return result.stdout.decode("utf-8", errors="replace")


def unix_path(windows_path):
    return wine("winepath", "-u", windows_path).strip()


def exported(key):
    """The key as the registry editor exports it (exact UTF-16 text), or None when there is no such key."""
    target = f"{HOME}/export.reg"
    if os.path.exists(target):
        os.remove(target)
    wine("reg", "export", key, windows_path(target), "/y", check=False)
    if not os.path.exists(target):
        return None
    with open(target, "rb") as f:
        return f.read().decode("utf-16")


def windows_path(path):
    return wine("winepath", "-w", path).strip()


class Client:
    """The executable started under Wine with the shared prefix; the site comes from ORVEL_SITE as on Linux."""

    def __init__(self, executable, *arguments, site=None):
        env = dict(wine_env(), ORVEL_SITE=site) if site else wine_env()
        self.process = subprocess.Popen(["wine", executable, *arguments], env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        wait_for(lambda: not visible_windows(classname=CLASS), what="the client's windows to go")


def launcher(timeout=30):
    def shown():
        return next((w for w in visible_windows(classname=CLASS) if geometry(w)[2:] == (1306, 839)), None)
    return wait_for(shown, timeout=timeout, what="the launcher")


def answer_box(title, key):
    box = wait_for(lambda: next(iter(visible_windows(name=f"^{title}$")), None), what=f"the box {title}")
    run("xdotool", "windowfocus", "--sync", box, "key", key)
    wait_for(lambda: box not in visible_windows(name=f"^{title}$"), timeout=5, what=f"the box {title} to close")


def pixel(x, y):
    """The screen's colour at a point, 8 bits a channel."""
    return tuple(subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                                check=True, capture_output=True).stdout[:3])


def tray_icons():
    """The icons docked in the tray: under Wine, windows of its desktop process, explorer.exe."""
    icons = set()
    for window in visible_windows(classname="explorer.exe"):
        x, y, width, height = geometry(window)
        if width <= 64 and height <= 64 and y < 40:
            icons.add((x + width // 2, y + height // 2))
    return icons


class Compositor:
    """xcompmgr on the shared display for the length of a test: Wine's layered windows then blend exactly."""

    def __init__(self):
        self.process = subprocess.Popen(["xcompmgr"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)

    def stop(self):
        self.process.terminate()
        self.process.wait()


def translucent_pixels(count):
    """Some of the frame picture's pixels that are neither opaque nor clear: (x, y, (r, g, b, a))."""
    width, height, _, _, _, raw = read_png(FRAME_PNG)
    rows = unfilter(raw, width, height, 4)
    found = []
    for y in range(0, height, 7):
        row = rows[y]
        for x in range(0, width, 13):
            r, g, b, a = row[4 * x:4 * x + 4]
            if 40 <= a <= 215:
                found.append((x, y, (r, g, b, a)))
    step = max(1, len(found) // count)
    return found[::step][:count]


class FailingSite:
    """A site on a loopback port of its own that answers every request with 503 and a page of its own."""

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body = b"<html><body>down for maintenance</body></html>"
            self.send_response(503)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    def __init__(self):
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), self.Handler)
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def frame_drawn(x, y, samples, backdrop):
    """Whether the launcher's translucent pixels show the frame's picture over what lay behind, by their alpha."""
    for px, py, (r, g, b, a) in samples:
        shown = pixel(x + px, y + py)
        behind = backdrop[(px, py)]
        expected = [round(c * a / 255 + k * (255 - a) / 255) for c, k in zip((r, g, b), behind)]
        if any(abs(got - want) > 3 for got, want in zip(shown, expected)):
            return False
    return True


class LauncherUnderWine(unittest.TestCase):
    def setUp(self):
        self.compositor = Compositor()
        run("xdotool", "mousemove", "5", "1000")
        self.client = None

    def tearDown(self):
        if self.client:
            self.client.stop()
        self.compositor.stop()

    def test_picture_hover_drag_and_close(self):
        samples = translucent_pixels(12)
        origin = (307, 100)
        backdrop = {(x, y): pixel(origin[0] + x, origin[1] + y) for x, y, _ in samples}
        self.client = Client(CLIENT)
        window = launcher()
        x, y, width, height = geometry(window)
        self.assertEqual((x, y, width, height), (*origin, 1306, 839))

        # Each translucent pixel is the picture's colour over what lay behind, by its alpha.
        wait_for(lambda: frame_drawn(x, y, samples, backdrop), what="the frame's picture")

        hover_site_button(x, y)
        moved = drag_launcher(window, x, y)
        self.assertEqual(moved, (x + 60, y + 40))
        x, y = moved

        # Close asks first: No keeps the launcher, Yes ends the run with exit code 0.
        close = (str(x + 1186), str(y + 252))
        run("xdotool", "mousemove", *close, "click", "1")
        answer_box("登录器", "n")
        self.assertIsNone(self.client.process.poll())
        self.assertIn(window, visible_windows(classname=CLASS))
        run("xdotool", "mousemove", *close, "click", "1")
        answer_box("登录器", "Return")
        self.assertEqual(self.client.process.wait(timeout=10), 0)

    def test_the_launcher_draws_and_asks_whatever_the_site_does(self):
        """A player who starts the client offline, or while the site fails, still sees the launcher and can close it.
        """
        samples = translucent_pixels(12)
        failing = FailingSite()
        self.addCleanup(failing.stop)
        for label, site in (("a closed port", "http://127.0.0.1:9"), ("a site answering 503", failing.address)):
            with self.subTest(label):
                backdrop = {(px, py): pixel(307 + px, 100 + py) for px, py, _ in samples}
                self.client = Client(CLIENT, site=site)
                try:
                    # A loaded machine may take Wine a while to start a second client.
                    window = launcher(timeout=60)
                    x, y = geometry(window)[:2]
                    wait_for(lambda: frame_drawn(x, y, samples, backdrop), what=f"the frame's picture with {label}")
                    run("xdotool", "mousemove", str(x + 1186), str(y + 252), "click", "1")
                    answer_box("登录器", "Return")
                    self.assertEqual(self.client.process.wait(timeout=10), 0)
                finally:
                    self.client.stop()
                    self.client = None

    def test_tray_icon_brings_back_the_minimised_launcher(self):
        before = tray_icons()
        self.client = Client(CLIENT)
        window = launcher()
        x, y = geometry(window)[:2]
        icon = wait_for(lambda: next(iter(tray_icons() - before), None), what="the tray icon")
        run("xdotool", "mousemove", str(x + 1151), str(y + 239), "click", "1")
        # Without a window manager Wine puts a minimised window's icon at the screen's bottom left.
        wait_for(lambda: geometry(window)[:2] != (x, y), what="the launcher to be minimised")
        run("xdotool", "mousemove", str(icon[0]), str(icon[1]), "click", "1")
        wait_for(lambda: geometry(window) == (x, y, 1306, 839), what="the launcher to come back")


class InstallationUnderWine(unittest.TestCase):
    """The first start installs once the login page has loaded, or failed to: under Wine the control renders
    nothing and reports a failed navigation. In a prefix of its own whose user folder's name holds a space and CJK
    characters, with a download whose name is longer than 50 units."""
    USER = "测试 用户"
    DOWNLOAD = "orvel-client_v2.0.0.0_20241218_official_download.exe"

    @classmethod
    def setUpClass(cls):
        global HOME, WINE_USER
        cls.shared = HOME
        HOME, WINE_USER = f"{cls.shared}/cjk", cls.USER
        subprocess.run(["bash", WINE_SCRIPT, "start", HOME], env=wine_env(), check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        global HOME, WINE_USER
        subprocess.run(["bash", WINE_SCRIPT, "stop", HOME], env=wine_env(), stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL)
        HOME, WINE_USER = cls.shared, None

    def setUp(self):
        profile = f"{HOME}/prefix/drive_c/users/{self.USER}"
        self.assertTrue(os.path.isdir(profile), profile)
        self.local = f"{profile}/AppData/Local"
        self.desktop = f"{profile}/Desktop"
        self.programs = f"{profile}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
        self.temp = f"{profile}/AppData/Local/Temp"
        self.installed = f"{self.local}/OrvelGame/orvel-client.exe"
        self.installed_windows = f"C:\\users\\{self.USER}\\AppData\\Local\\OrvelGame\\orvel-client.exe"
        # The player's download, alone in a folder of its own, under a long name.
        self.downloads = f"{HOME}/downloads"
        os.makedirs(self.downloads, exist_ok=True)
        self.downloaded = f"{self.downloads}/{self.DOWNLOAD}"
        shutil.copy2(CLIENT, self.downloaded)
        self.requests = f"{HOME}/requests.txt"
        self.site, self.address = start_site(self.requests)
        self.client = None

    def tearDown(self):
        if self.client:
            self.client.stop()
        self.site.terminate()
        self.site.wait()
        self.site.stdout.close()
        shutil.rmtree(self.downloads, ignore_errors=True)

    def read_link(self, path):
        lines = wine(f"{TOOLS}/read_link.exe", windows_path(path)).splitlines()
        return dict(line.split("=", 1) for line in lines)

    def installed_links(self):
        return [f"{self.desktop}/orvel-client.lnk", f"{self.programs}/orvel-client/orvel-client.lnk",
                f"{self.programs}/orvel-client/卸载orvel-client.lnk"]

    def install(self, executable):
        """A start that installs, or repairs the installation; the client is left running."""
        self.client = Client(executable, site=self.address)
        launcher()
        wait_for(lambda: (exported(SETTINGS_KEY) or "").find('"Installed"=dword:00000001') >= 0, timeout=30,
                 what="the installation's marker")
        wait_for(lambda: exported(APPS_KEY + r"\OrvelMicroClient") is not None, timeout=30,
                 what="the installed apps' entry")

    def listed(self):
        """Whether Windows' list of installed apps has the client."""
        return "OrvelMicroClient" in wine("uninstaller", "--list")

    def helper_copies(self):
        names = os.listdir(self.temp) if os.path.isdir(self.temp) else []
        return sorted(name for name in names if re.fullmatch(r"orv.*\.tmp", name, re.I))

    def uninstall(self, executable, switch):
        """Starts the uninstallation and returns once its notice is shown, the process still running."""
        self.client = Client(executable, switch)
        title = re.escape(os.path.splitext(os.path.basename(executable.replace("\\", "/")))[0])
        return wait_for(lambda: next(iter(visible_windows(name=f"^{title}$")), None), timeout=30, what="the notice")

    def dismiss(self, box):
        run("xdotool", "windowfocus", "--sync", box, "key", "Return")
        self.assertEqual(self.client.process.wait(timeout=15), 0)

    def test_install_repair_and_uninstall(self):
        self.assertFalse(self.listed())
        helpers = self.helper_copies()

        # The first start, from a download with a long name: the copy bears the product's name, and the three links,
        # the marker, the browser control's features for the running name and the installed apps' entry are made.
        self.install(self.downloaded)
        self.assertIn("/Client/index/game/QRNT.html", open(self.requests).read())
        with open(self.installed, "rb") as copy, open(CLIENT, "rb") as original:
            self.assertEqual(copy.read(), original.read())
        desktop_link, menu_link, uninstall_link = self.installed_links()
        for link, arguments in ((desktop_link, ""), (menu_link, ""), (uninstall_link, "/uninst")):
            self.assertEqual(self.read_link(link), {"target": self.installed_windows, "arguments": arguments}, link)
        self.assertIn(f'"{self.DOWNLOAD}"=dword:00002af9', exported(EMULATION_KEY) or "")
        self.assertIn(f'"{self.DOWNLOAD}"=dword:00000001', exported(GPU_KEY) or "")
        entry = exported(APPS_KEY + r"\OrvelMicroClient")
        escaped = self.installed_windows.replace("\\", "\\\\")
        size = (os.path.getsize(self.installed) + 1023) // 1024
        for value in ('"DisplayName"="奥维尔"', f'"DisplayIcon"="{escaped},0"', '"DisplayVersion"="2.0.0.0"',
                      '"Publisher"="奥维尔"', f'"InstallLocation"="{escaped[:escaped.rindex(chr(92) * 2)]}"',
                      f'"UninstallString"="\\"{escaped}\\" /uninst"', '"NoModify"=dword:00000001',
                      '"NoRepair"=dword:00000001', f'"EstimatedSize"=dword:{size:08x}'):
            self.assertIn(value, entry)
        self.assertTrue(self.listed())
        self.client.stop()

        # A later start of the installed copy puts back the desktop link and the installed apps' entry.
        os.remove(desktop_link)
        wine("reg", "delete", APPS_KEY + r"\OrvelMicroClient", "/f")
        self.install(self.installed_windows)
        wait_for(lambda: os.path.exists(desktop_link), timeout=30, what="the desktop link to come back")
        self.assertEqual(self.read_link(desktop_link)["target"], self.installed_windows)
        self.client.stop()

        # Uninstalling from the download, the switch in capitals: by the time the notice shows, the installed copy,
        # the links, the settings and the entry are gone; the download stays.
        box = self.uninstall(self.downloaded, "/UNINST")
        self.assertFalse(os.path.exists(self.installed))
        for link in self.installed_links():
            self.assertFalse(os.path.exists(link), link)
        self.assertIsNone(exported(SETTINGS_KEY))
        self.assertIsNone(exported(APPS_KEY + r"\OrvelMicroClient"))
        self.dismiss(box)
        self.assertTrue(os.path.isfile(self.downloaded))
        self.assertFalse(self.listed())

        # Installed again, then uninstalled from the installed copy, which is slow to end while its notice is open:
        # the copy stays while the process runs and goes once it has ended, and so does the helper's own copy.
        self.install(self.downloaded)
        self.client.stop()
        box = self.uninstall(self.installed_windows, "/uninst")
        self.assertFalse(self.listed())
        self.assertIsNone(wait_for(lambda: self.client.process.poll() is not None, timeout=2, fail=False))
        self.assertTrue(os.path.isfile(self.installed))
        self.dismiss(box)
        wait_for(lambda: not os.path.exists(self.installed), timeout=20, what="the installed copy to be deleted")
        wait_for(lambda: self.helper_copies() == helpers, timeout=20, what="the helper's copy to go")
        self.assertTrue(os.path.isdir(f"{self.local}/OrvelGame"))
        self.assertNotIn('"orvel-client.exe"', exported(EMULATION_KEY) or "")
        self.assertNotIn('"orvel-client.exe"', exported(GPU_KEY) or "")


if __name__ == "__main__":
    CLIENT, TOOLS, HOME = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main()
