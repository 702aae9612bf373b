#!/usr/bin/env python3
"""The client side by side with a bare program: a GTK window with one WebKitGTK view on the same pages.

usage: side_by_side.py CLIENT BARE_VIEW [COMPOSE_BENCH] [--runs N] [--idle SECONDS]

Needs an X display, and a tray for the client's icon. Each round starts each program twice with a HOME of its own:
a first start, in an empty HOME (the client installs itself), and a later start in the HOME the first one left. The
site is a small loopback one whose pages report "loaded" to it. The login page then waits for a go from the driver
and moves to a session address, which the client (and the bare program's --second window) opens in a second window.
The client, the bare program with a related second view and the bare program with an unrelated one take turns, N
rounds each; the table gives medians with their ranges, and each figure's goal where it has one. Idle wake-ups are
counted in the later starts. With COMPOSE_BENCH, the launcher's composition is timed too.
"""
import argparse
import http.server
import json
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import threading
import time

SETTLE = 1.0  # after a page has loaded, before idling is counted: the program's own start-up work ends
SESSION = "/Game/play.html?uid=1&token=bench&sid=1&acc=bench&isclient=1"
LOGIN_PAGE = """<!doctype html><meta charset=utf-8><title>login</title>
<style>body{margin:0;background:#182838;color:#eee;font:16px sans-serif}h1{margin:40px}</style>
<h1>登录</h1><p>bench</p>
<script>
fetch('/loaded?page=login').then(() => fetch('/go')).then(() => { location.href = '%s'; });
</script>""" % SESSION
GAME_PAGE = """<!doctype html><meta charset=utf-8><title>game</title>
<style>body{margin:0;background:#283818;color:#eee;font:16px sans-serif}h1{margin:40px}</style>
<h1>游戏</h1><script>fetch('/loaded?page=game');</script>"""


class Site:
    """The loopback site: two pages, the "loaded" reports they make and the go the login page waits for."""

    def __init__(self):
        site = self
        self.lock = threading.Condition()
        self.reset()

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                path = self.path.split("?", 1)[0]
                if path == "/loaded":
                    site.record(self.path.split("page=", 1)[-1])
                    self.reply(204)
                elif path == "/go":
                    site.go.wait(300)
                    self.reply(204)
                elif path == "/Client/index/game/QRNT.html":
                    self.reply(200, LOGIN_PAGE)
                elif path == "/Game/play.html":
                    self.reply(200, GAME_PAGE)
                else:
                    self.reply(404)

            def reply(self, status, body=""):
                data = body.encode()
                self.send_response(status)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Cache-Control", "no-store")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.address = "http://127.0.0.1:%d" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def reset(self):
        with self.lock:
            self.loaded = {}
            self.go = threading.Event()

    def record(self, page):
        with self.lock:
            self.loaded.setdefault(page, time.monotonic())
            self.lock.notify_all()

    def wait_loaded(self, page, timeout=60):
        with self.lock:
            if not self.lock.wait_for(lambda: page in self.loaded, timeout):
                raise TimeoutError(f"the {page} page did not report loaded")
            return self.loaded[page]

    def release(self):
        """Lets the login page move to the session address; returns when."""
        now = time.monotonic()
        self.go.set()
        return now


def process_tree(root):
    """The root and every process below it."""
    parents = {}
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                with open(f"/proc/{name}/stat") as f:
                    parents[int(name)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                pass
    tree, todo = [], [root]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo += [child for child, parent in parents.items() if parent == pid]
    return tree


def status_field(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def unique_kb(pid):
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            return sum(int(line.split()[1]) for line in f if line.startswith(("Private_Clean:", "Private_Dirty:")))
    except OSError:
        return 0


def web_processes(tree):
    count = 0
    for pid in tree:
        try:
            with open(f"/proc/{pid}/comm") as f:
                count += f.read().startswith("WebKitWebProces")
        except OSError:
            pass
    return count


def context_switches(pid):
    """Per thread of the process, the times it went to sleep or was put off: its wake-ups."""
    counts = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            counts[task] = (status_field(f"{pid}/task/{task}", "voluntary_ctxt_switches") +
                            status_field(f"{pid}/task/{task}", "nonvoluntary_ctxt_switches"))
        except OSError:
            pass
    return counts


def wakeups_per_second(pid, seconds):
    """Threads that start meanwhile count from zero; those that end take their last wake-ups with them."""
    before = context_switches(pid)
    time.sleep(seconds)
    after = context_switches(pid)
    return sum(count - before.get(task, 0) for task, count in after.items()) / seconds


def run_once(argv, site, home, idle, extra_env=None):
    """One start in HOME; idle 0 counts no wake-ups."""
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
               XDG_CACHE_HOME=f"{home}/cache", **(extra_env or {}))
    site.reset()
    start = time.monotonic()
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        figures = {"login": site.wait_loaded("login") - start}
        time.sleep(SETTLE)
        if idle:
            figures["idle_first"] = wakeups_per_second(process.pid, idle)
        handoff = site.release()
        figures["handoff"] = site.wait_loaded("game") - handoff
        time.sleep(SETTLE)
        if idle:
            figures["idle_second"] = wakeups_per_second(process.pid, idle)
        tree = process_tree(process.pid)
        figures["peak"] = status_field(process.pid, "VmHWM") / 1024
        figures["unique"] = sum(unique_kb(pid) for pid in tree) / 1024
        figures["web_processes"] = web_processes(tree)
        return figures
    finally:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


def first_and_later(argv, site, idle, extra_env):
    """A first start in an empty HOME, then a later one in the HOME it left."""
    home = tempfile.mkdtemp(prefix="orvel-bench-")
    try:
        first = run_once(argv, site, home, 0, extra_env)
        return first, run_once(argv, site, home, idle, extra_env)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def compose_times(compose_bench, runs):
    """Per benchmark, the time of each repetition in milliseconds."""
    out = subprocess.run([compose_bench, f"--benchmark_repetitions={runs}", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
            times.setdefault(b["run_name"].split("/")[0], []).append(b["real_time"] * scale)
    return times


def summary(values, unit, digits):
    return f"{statistics.median(values):.{digits}f} {unit} ({min(values):.{digits}f}–{max(values):.{digits}f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("client")
    parser.add_argument("bare")
    parser.add_argument("compose_bench", nargs="?")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=5.0, help="seconds of idling counted in each window")
    args = parser.parse_args()

    load_before = os.getloadavg()[0]
    site = Site()
    programs = {
        "client": ([args.client], {"ORVEL_SITE": site.address}),
        "related": ([args.bare, site.address + "/Client/index/game/QRNT.html", "--second", "related"], {}),
        "unrelated": ([args.bare, site.address + "/Client/index/game/QRNT.html", "--second", "unrelated"], {}),
    }
    starts = {name: {"first": [], "later": []} for name in programs}
    order = list(programs)
    for run in range(args.runs):
        for name in order[run % 3:] + order[:run % 3]:  # each program takes its turn at going first
            argv, env = programs[name]
            first, later = first_and_later(argv, site, args.idle, env)
            starts[name]["first"].append(first)
            starts[name]["later"].append(later)

    def column(name, key, which=("first", "later")):
        return [r[key] for start in which for r in starts[name][start] if key in r]

    def ratio_row(figure, key, unit, digits, goal, which=("first", "later"), scale=1.0):
        client = [v * scale for v in column("client", key, which)]
        bare = [v * scale for v in column("related", key, which)]
        ratio = statistics.median(client) / statistics.median(bare)
        return (f"| {figure} | {summary(client, unit, digits)} | {summary(bare, unit, digits)} | {ratio:.2f}x | "
                f"{goal} |")

    def difference_row(figure, key, unit, digits, goal="", which=("first", "later")):
        client, bare = column("client", key, which), column("related", key, which)
        difference = statistics.median(client) - statistics.median(bare)
        return (f"| {figure} | {summary(client, unit, digits)} | {summary(bare, unit, digits)} | "
                f"{difference:+.1f} {unit} | {goal} |")

    unrelated = statistics.median(column("unrelated", "handoff")) * 1000
    rows = [
        "| figure | client | bare | ratio | goal |",
        "| --- | --- | --- | --- | --- |",
        ratio_row("later start → login page's script reports \"loaded\"", "login", "s", 2, "≤ 1.10x", ("later",)),
        ratio_row("first start → login page's script reports \"loaded\"", "login", "s", 2, "≤ 1.15x", ("first",)),
        ratio_row("session address in the login page → game page's script running "
                  f"(bare: related second view; unrelated: {unrelated:.0f} ms)", "handoff", "ms", 0, "≤ 1.5x",
                  scale=1000),
        difference_row("main process peak resident memory", "peak", "MB", 1),
        difference_row("unique memory of the whole tree after the hand-off", "unique", "MB", 1, "≤ +5 MB"),
        difference_row("web processes after the hand-off", "web_processes", "", 0),
        difference_row(f"idle wake-ups per second, login window ({args.idle:g} s)", "idle_first", "/s", 1),
        difference_row(f"idle wake-ups per second, game window ({args.idle:g} s)", "idle_second", "/s", 1),
    ]
    if args.compose_bench:
        times = compose_times(args.compose_bench, args.runs)
        copy = times["BM_PlainCopy"]
        for name, figure in (("BM_ComposeLayered", "one launcher composition, the whole frame"),
                             ("BM_ComposeHover", "one composition for a button's hover or leave")):
            if name in times:
                ratio = statistics.median(times[name]) / statistics.median(copy)
                rows.append(f"| {figure}, vs a copy of the frame's bitmap | {summary(times[name], 'ms', 3)} | "
                            f"{summary(copy, 'ms', 3)} | {ratio:.2f}x | |")
        if "BM_HoverAndLeaveShown" in times:
            shown = times["BM_HoverAndLeaveShown"]
            rows.append(f"| a hover and a leave, composed and shown by the X server | {summary(shown, 'ms', 3)} | "
                        f"budget 2 ms | {statistics.median(shown) / 2:.2f}x | ≤ 2 ms |")
    print(f"{args.runs} rounds, each a first and a later start of each program, interleaved; medians (ranges); "
          f"load average {load_before:.2f} before, {os.getloadavg()[0]:.2f} after")
    print("\n".join(rows))


if __name__ == "__main__":
    main()
