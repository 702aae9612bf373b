"""Driving the real client on the test display as a player would: xdotool, xwininfo and screen captures."""
import os
import shutil
import signal
import subprocess
import tempfile
import time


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


class ClientProcess:
    """The client started with a fresh HOME and XDG folders."""

    def __init__(self, executable, *arguments):
        self.home = tempfile.mkdtemp(prefix="orvel-e2e-")
        home = self.home
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                   XDG_CACHE_HOME=f"{home}/cache")
        # A process group of its own, so that WebKit's helper processes end with the client.
        self.process = subprocess.Popen([executable, *arguments], env=env, stdout=subprocess.DEVNULL,
                                        start_new_session=True)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        wait_for(lambda: not group_alive(self.process.pid), what="the client's helper processes to end")
        shutil.rmtree(self.home)


def group_alive(group):
    try:
        os.killpg(group, 0)
        return True
    except ProcessLookupError:
        return False


def client_window(width, height, timeout=15.0):
    """The visible client window of a given size."""
    return wait_for(lambda: next((w for w in visible_windows(classname="orvel-client")
                                  if geometry(w)[2:] == (width, height)), None),
                    timeout=timeout, what=f"a {width} x {height} client window")
