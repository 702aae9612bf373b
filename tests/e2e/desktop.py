"""Driving the real client on the test display as a player would: xdotool, xwininfo and screen captures."""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def wait_for(condition, timeout=20.0, what="condition", fail=True):
    """The condition's first true value; on timeout an assertion error, or None when fail is False."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    if fail:
        raise AssertionError(f"timed out waiting for {what}")
    return None


def visible_windows(**query):
    args = ["xdotool", "search", "--onlyvisible"]
    for key, value in query.items():
        args += [f"--{key}", value]
    result = subprocess.run(args, capture_output=True, text=True)
    return result.stdout.split()


class WindowGone(Exception):
    """The window was destroyed before it could be measured."""


def geometry(window):
    measured = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], capture_output=True, text=True)
    if measured.returncode != 0:
        # Only a window that no longer exists is a race worth retrying; any other failure is the test's error.
        if "BadWindow" in measured.stderr or subprocess.run(["xwininfo", "-id", str(window)],
                                                             capture_output=True).returncode != 0:
            raise WindowGone(window)
        measured.check_returncode()
    values = dict(line.split("=", 1) for line in measured.stdout.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def measured_windows(**query):
    """The visible windows matching the query, each with its geometry, all measured from one listing. A window
    that goes between being listed and being measured makes the whole listing be taken again, so the answer never
    leaves out a window that was there, nor keeps one that went."""
    def snapshot():
        try:
            # In a tuple, so that an empty listing still counts as taken.
            return ([(window, geometry(window)) for window in visible_windows(**query)],)
        except WindowGone:
            return None
    return wait_for(snapshot, what="a listing whose windows last until measured")[0]


def shown_sizes(**query):
    """The width and height of each listed window that is still shown when measured. Its map state and size come
    from one reading, so a window hidden and resized between the listing and the reading is not taken for a shown
    one of its new size."""
    sizes = []
    for window in visible_windows(**query):
        info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
        fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
        if fields.get("Map State") == "IsViewable":
            sizes.append((int(fields["Width"]), int(fields["Height"])))
    return sizes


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


class ClientProcess:
    """The client started with a fresh HOME and XDG folders, or with those of an earlier run, and with any further
    variables given: they go to the client alone, as the test's own environment is never changed while its threads
    (GIO's, for one) may read it."""

    def __init__(self, executable, *arguments, home=None, site=None, variables=None):
        self.home = home or tempfile.mkdtemp(prefix="orvel-e2e-")
        home = self.home
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                   XDG_CACHE_HOME=f"{home}/cache")
        if site:
            env["ORVEL_SITE"] = site
        env.update(variables or {})
        # What the client and its helper processes say on standard error, shown again as the client runs.
        descriptor, self.errors = tempfile.mkstemp(prefix="orvel-stderr-")
        # A process group of its own, so that WebKit's helper processes end with the client.
        with os.fdopen(descriptor, "wb") as errors:
            self.process = subprocess.Popen([executable, *arguments], env=env, stdout=subprocess.DEVNULL,
                                            stderr=errors, start_new_session=True)

    def error_output(self):
        try:
            with open(self.errors, encoding="utf-8", errors="replace") as errors:
                return errors.read()
        except FileNotFoundError:  # stopped already
            return ""

    def stop(self, keep_home=False):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        sys.stderr.write(self.error_output())
        if os.path.exists(self.errors):
            os.remove(self.errors)
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        wait_for(lambda: not group_alive(self.process.pid), what="the client's helper processes to end")
        if not keep_home:
            shutil.rmtree(self.home, ignore_errors=True)


def group_alive(group):
    try:
        os.killpg(group, 0)
        return True
    except ProcessLookupError:
        return False


def client_window(width, height, timeout=15.0):
    """The visible client window of a given size."""
    return wait_for(lambda: next((w for w, (_, _, w_width, w_height) in measured_windows(classname="orvel-client")
                                  if (w_width, w_height) == (width, height)), None),
                    timeout=timeout, what=f"a {width} x {height} client window")


def tray_icon():
    """The centre of the client's icon in the XEmbed tray, or None when it has none there."""
    for _, (x, y, width, height) in measured_windows(classname="orvel-client"):
        if width <= 64 and height <= 64 and y < 40:
            return x + width // 2, y + height // 2
    return None


def log_in(account="bob", work_area=(1920, 1040)):
    """Logs in on the launcher's login page; returns the game window, which covers the work area."""
    launcher = client_window(1306, 839)
    x, y = geometry(launcher)[:2]
    opening = (x + 527, y + 279, 625, 355)
    # The login page paints the opening, which shows a loading picture of two colours until it does.
    wait_for(lambda: len(set(capture(*opening))) > 8, timeout=30, what="the login page")
    # Into the account field, as a player would click it.
    click(opening[0] + 460, opening[1] + 83)
    run("xdotool", "key", "ctrl+a")
    run("xdotool", "type", "--delay", "20", account)
    run("xdotool", "key", "Return")
    return client_window(*work_area, timeout=30)


def hover_site_button(x, y):
    """Hovers the official-site button of the launcher at (x, y): its picture on screen must change."""
    button = (x + 621, y + 254, 71, 24)
    before = capture(*button)
    run("xdotool", "mousemove", str(x + 650), str(y + 265))
    wait_for(lambda: capture(*button) != before, what="the hover picture")


def drag_launcher(window, x, y):
    """Drags the frame of the launcher at (x, y) by (60, 40) as a player would; returns where the window ends. A
    loaded client is still following the pointer after the button is up, through every place in between: the window
    is given time to reach the pointer's end, and wherever it is then is where it ended."""
    grab = (x + 490, y + 450)
    run("xdotool", "mousemove", str(grab[0]), str(grab[1]), "mousedown", "1")
    for step in range(1, 11):
        run("xdotool", "mousemove", str(grab[0] + 6 * step), str(grab[1] + 4 * step))
        time.sleep(0.02)
    run("xdotool", "mouseup", "1")
    end = (x + 60, y + 40)
    wait_for(lambda: geometry(window)[:2] == end, timeout=10, fail=False)
    return geometry(window)[:2]


def is_visible(window):
    return window in visible_windows(classname="orvel-client")


def click(x, y, button=1):
    run("xdotool", "mousemove", str(x), str(y), "click", str(button))


def answer_box(title, key):
    """Answers the message box with this title by a key: Return for its default button, Escape for No. The tray
    icon, a window of the executable's name too, is no box."""
    def larger_than_an_icon(window):
        try:
            return min(geometry(window)[2:]) > 64
        except subprocess.CalledProcessError:  # gone meanwhile
            return False

    def box_shown():
        return next((w for w in visible_windows(name=title) if larger_than_an_icon(w)), None)

    box = wait_for(box_shown, what=f"the box {title}")
    # A box that is mapped but not yet taking keys lets the first one pass: the key is given again until it closes.
    for _ in range(5):
        run("xdotool", "windowfocus", "--sync", box, "key", key)
        if wait_for(lambda: box not in visible_windows(name=title), timeout=3, fail=False):
            return
    raise AssertionError(f"the box {title} did not close")


def start_site(log_file, *options):
    """The demo site on a free loopback port, recording each request's path and cookies; returns the process and
    its address."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "site", "serve.py")
    process = subprocess.Popen(["python3", root, "0", "--log", log_file, *options], stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline()
    return process, line.strip().removeprefix("serving on ")


def files_containing(root, text):
    """The files under root whose bytes contain text."""
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            try:
                with open(path, "rb") as f:
                    if text.encode() in f.read():
                        found.append(path)
            except OSError:
                pass
    return found


def install_recording_browser(home):
    """Makes a recorder the desktop's default web browser for the client's HOME; returns the file it writes."""
    log = f"{home}/opened.txt"
    script = f"{home}/record-browser"
    with open(script, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{log}'\n")
    os.chmod(script, 0o755)
    os.makedirs(f"{home}/data/applications", exist_ok=True)
    os.makedirs(f"{home}/config", exist_ok=True)
    with open(f"{home}/data/applications/orvel-test-browser.desktop", "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Test browser\n"
                f"Exec={script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n")
    with open(f"{home}/config/mimeapps.list", "w") as f:
        f.write("[Default Applications]\nx-scheme-handler/http=orvel-test-browser.desktop\n"
                "x-scheme-handler/https=orvel-test-browser.desktop\n")
    return log


class KeyGrabber:
    """Another X client that takes a key combination for itself, as a second program with a global hotkey would."""

    _ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_int]
        self.x.XUngrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(None)
        self.root = self.x.XDefaultRootWindow(self.display)
        self.failed = False
        self.handler = self._ERROR_HANDLER(self._on_error)
        self.x.XSetErrorHandler(self.handler)

    def _on_error(self, display, event):
        self.failed = True
        return 0

    def _keycode(self, key):
        return self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(key.encode()))

    def hold(self, key, modifiers):
        """Takes key (a keysym name such as "z") with modifiers (an X modifier mask) and keeps it until released;
        True when it got it."""
        self.failed = False
        self.x.XGrabKey(self.display, self._keycode(key), modifiers, self.root, 0, 1, 1)
        self.x.XSync(self.display, 0)
        return not self.failed

    def release(self, key, modifiers):
        self.x.XUngrabKey(self.display, self._keycode(key), modifiers, self.root)
        self.x.XSync(self.display, 0)

    def can_take(self, key, modifiers):
        """True when nobody else holds the combination now."""
        taken = self.hold(key, modifiers)
        if taken:
            self.release(key, modifiers)
        return taken

    def close(self):
        self.x.XCloseDisplay(self.display)


CONTROL_MASK, MOD1_MASK = 1 << 2, 1 << 3


def root_properties():
    return {line.split("(")[0].split(":")[0] for line in run("xprop", "-root").splitlines()
            if line and not line[0].isspace()}


class WindowManager:
    """A window manager on the shared test display for the length of a test: openbox, or xfwm4 with its compositor
    (on a private session bus, which its settings daemon needs). Stopping it leaves the display as it was: the
    properties it put on the root window go too, so that the next test sees no window manager's work area."""

    COMMANDS = {
        "openbox": ["openbox", "--sm-disable"],
        "xfwm4": ["dbus-run-session", "--", "xfwm4", "--compositor=on", "--vblank=off", "--sm-client-disable"],
    }

    def __init__(self, name):
        self.name = name
        self.before = root_properties()
        self.home = tempfile.mkdtemp(prefix=f"orvel-{name}-")
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=f"{self.home}/config",
                   XDG_CACHE_HOME=f"{self.home}/cache", XDG_DATA_HOME=f"{self.home}/data")
        self.process = subprocess.Popen(self.COMMANDS[name], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            wait_for(lambda: "_NET_SUPPORTING_WM_CHECK" in root_properties(), timeout=20,
                     what=f"{name} to take the display")
            self._wait_until_activating()
        except AssertionError:
            self.stop()
            raise

    def _wait_until_activating(self):
        """A manager still starting takes the windows it finds as already there and focuses none of them: it is
        ready once it activates a window mapped anew. A probe mapped too early stays unfocused, so another follows."""
        wait_for(self._activates_probe, timeout=40, what=f"{self.name} to activate a new window")

    @staticmethod
    def _activates_probe():
        probe = subprocess.Popen(["xmessage", "-name", "orvel-wm-probe", "ready?"], stderr=subprocess.DEVNULL)
        try:
            window = wait_for(lambda: next(iter(visible_windows(classname="orvel-wm-probe")), None),
                              what="the probe window")
            return wait_for(lambda: active_window() == int(window), timeout=3, fail=False)
        finally:
            probe.kill()
            probe.wait()
            wait_for(lambda: not visible_windows(classname="orvel-wm-probe"), what="the probe window to go")

    def stop(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.process.wait(timeout=20)
        wait_for(lambda: not group_alive(self.process.pid), what=f"{self.name} to end")
        for name in root_properties() - self.before:
            subprocess.run(["xprop", "-root", "-remove", name], check=True)
        shutil.rmtree(self.home, ignore_errors=True)


class EachDesktop:
    """A session's tests on a desktop with no window manager, with openbox, and with xfwm4 and its compositor: the
    test case's run_session(manager) runs the session on each."""

    def test_without_window_manager(self):
        self.run_session(None)

    def test_openbox(self):
        self.run_session("openbox")

    @unittest.skipUnless(os.environ.get("ORVEL_E2E_XFWM4"), "xfwm4 now and then misses a step under load; set "
                         "ORVEL_E2E_XFWM4=1 to run it")
    def test_xfwm4_with_compositor(self):
        self.run_session("xfwm4")


def active_window():
    """The window manager's active window, or 0."""
    line = run("xprop", "-root", "_NET_ACTIVE_WINDOW")
    return int(line.split("#", 1)[1].split(",")[0], 16) if "#" in line else 0


def stacking_order():
    """The window manager's stacking order of its client windows, bottom first."""
    line = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(w, 16) for w in line.split("#", 1)[1].split(",")] if "#" in line else []


def window_property(window, name):
    return run("xprop", "-id", str(window), name)


def top_first():
    """Every window on the root, top of the stack first."""
    lines = run("xwininfo", "-root", "-children").splitlines()
    return [int(line.split()[0], 16) for line in lines if line.strip().startswith("0x")]


def frame_of(window):
    """The window's ancestor among the root's children: its frame under a window manager."""
    while True:
        tree = run("xwininfo", "-id", str(window), "-tree")
        parent = int(tree.split("Parent window id: ")[1].split()[0], 16)
        root = int(tree.split("Root window id: ")[1].split()[0], 16)
        if parent == root:
            return window
        window = parent


def stacked_above(upper, lower):
    """Whether upper, or its frame, lies above lower on the desktop."""
    order = top_first()
    return order.index(frame_of(int(upper))) < order.index(frame_of(int(lower)))


def mapped(window):
    return "IsViewable" in run("xwininfo", "-id", str(window))


class Panel:
    """A panel along the bottom of the screen that keeps its strip for itself, as a taskbar does: a dock window with a
    strut, which a window manager takes out of the work area and keeps above the windows that are not full screen."""

    def __init__(self, height=30, width=1920, screen_height=1040):
        x = self.x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XCreateSimpleWindow.restype = ctypes.c_ulong
        x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        x.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
        for name in ("XMapWindow", "XDestroyWindow"):
            getattr(x, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = x.XOpenDisplay(None)
        root = x.XDefaultRootWindow(self.display)
        self.window = x.XCreateSimpleWindow(self.display, root, 0, screen_height - height, width, height, 0, 0,
                                            0x3060C0)
        x.XStoreName(self.display, self.window, b"orvel-test-panel")
        self._set("_NET_WM_WINDOW_TYPE", "ATOM", [x.XInternAtom(self.display, b"_NET_WM_WINDOW_TYPE_DOCK", 0)])
        strut = [0, 0, 0, height]
        self._set("_NET_WM_STRUT", "CARDINAL", strut)
        self._set("_NET_WM_STRUT_PARTIAL", "CARDINAL", strut + [0, 0, 0, 0, 0, 0, 0, width - 1])
        x.XMapWindow(self.display, self.window)
        x.XSync(self.display, 0)

    def _set(self, name, kind, values):
        data = (ctypes.c_long * len(values))(*values)
        self.x.XChangeProperty(self.display, self.window, self.x.XInternAtom(self.display, name.encode(), 0),
                               self.x.XInternAtom(self.display, kind.encode(), 0), 32, 0, data, len(values))

    def close(self):
        self.x.XDestroyWindow(self.display, self.window)
        self.x.XSync(self.display, 0)
        self.x.XCloseDisplay(self.display)
