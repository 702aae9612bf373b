#!/usr/bin/python3
"""Serve the demo platform site on loopback.

usage: serve.py [PORT] [-v] [--log FILE] [--delay SECONDS]

PORT defaults to 8079; 0 picks a free port, and the ready line names the
port actually bound. --log appends one line per request to FILE: the path,
a tab, and the Cookie header the client sent ("-" for none). --delay holds
every answer that long, as a slow site would. Only 127.0.0.1 is bound: the site is for the client
on this machine and its tests, never for the network.
"""

import http.server
import os
import signal
import sys
import time

ROOT = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PORT = 8079


class Handler(http.server.SimpleHTTPRequestHandler):
    verbose = False
    request_log = None
    delay = 0.0

    # The defaults depend on the host's mime.types and leave out charsets;
    # the pages are UTF-8 Chinese, so say so explicitly.
    extensions_map = {
        "": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
        ".htm": "text/html; charset=utf-8",
        ".css": "text/css; charset=utf-8",
        ".js": "text/javascript; charset=utf-8",
        ".json": "application/json; charset=utf-8",
        ".txt": "text/plain; charset=utf-8",
        ".md": "text/plain; charset=utf-8",
        ".png": "image/png",
        ".jpg": "image/jpeg",
        ".gif": "image/gif",
        ".svg": "image/svg+xml",
        ".ico": "image/x-icon",
    }

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=ROOT, **kwargs)

    def guess_type(self, path):
        ext = os.path.splitext(path)[1].lower()
        return self.extensions_map.get(ext, self.extensions_map[""])

    def send_head(self):
        if self.request_log:
            with open(self.request_log, "a", encoding="utf-8") as log:
                log.write("%s\t%s\n" % (self.path, self.headers.get("Cookie", "-")))
        time.sleep(self.delay)
        # Only the pages and their assets: not this script, not dot files.
        name = self.translate_path(self.path)
        rel = os.path.relpath(name, ROOT)
        if rel.endswith(".py") or any(p.startswith(".") and p not in (".", "..") for p in rel.split(os.sep)):
            self.send_error(404, "Not Found")
            return None
        return super().send_head()

    def list_directory(self, path):
        self.send_error(404, "Not Found")
        return None

    def end_headers(self):
        # Pages change while developing and the client keeps one persistent
        # data store; never let a stale copy stick.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, fmt, *args):
        if self.verbose:
            super().log_message(fmt, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def _stop(signum, frame):
    raise KeyboardInterrupt


def main(argv):
    port = DEFAULT_PORT
    args = iter(argv[1:])
    for arg in args:
        if arg in ("-v", "--verbose"):
            Handler.verbose = True
        elif arg == "--log":
            Handler.request_log = next(args, None)
            if not Handler.request_log:
                print("serve.py: --log needs a file", file=sys.stderr)
                return 2
        elif arg == "--delay":
            try:
                Handler.delay = float(next(args, ""))
            except ValueError:
                Handler.delay = -1
            if Handler.delay < 0:
                print("serve.py: --delay needs a number of seconds", file=sys.stderr)
                return 2
        elif arg in ("-h", "--help"):
            print(__doc__.strip())
            return 0
        else:
            try:
                port = int(arg)
            except ValueError:
                port = -1
            if not 0 <= port <= 65535:
                print("serve.py: bad port: %s" % arg, file=sys.stderr)
                return 2

    signal.signal(signal.SIGTERM, _stop)
    signal.signal(signal.SIGINT, _stop)
    try:
        httpd = Server(("127.0.0.1", port), Handler)
    except OSError as e:
        print("serve.py: cannot bind 127.0.0.1:%d: %s" % (port, e.strerror), file=sys.stderr)
        return 1
    with httpd:
        print("serving on http://127.0.0.1:%d" % httpd.server_address[1], flush=True)
        try:
            httpd.serve_forever(poll_interval=0.2)
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
