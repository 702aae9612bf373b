#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder it must not depend on.

The client's folders depend one way only: app, then launcher, game and browser in that order, then skin, setup and
res, then the platform. Each may include its own headers and those of the folders after it; the three lowest
folders include only the platform, and the platform includes nothing of the client. Inside the platform, the emulator
and the class library reach its backend only through its driver table: it includes nothing of platform/linux and no header of the
desktop's libraries. The class library includes only the API's headers, and the emulator nothing of the class library.
The backend, in turn, includes of the emulator only its seam (platform/emulator/driver.h) and nothing of the class
library; and nothing but the emulator, its backend and the emulator's own tests (tests/core, and the fuzz target of
its registry file parser) includes the emulator's headers.
"""
import pathlib
import re
import sys

MAY_INCLUDE = {
    "app": {"launcher", "game", "browser", "skin", "setup", "res", "platform"},
    "launcher": {"game", "browser", "skin", "setup", "res", "platform"},
    "game": {"browser", "skin", "setup", "res", "platform"},
    "browser": {"skin", "setup", "res", "platform"},
    "skin": {"platform"},
    "setup": {"platform"},
    "res": {"platform"},
    "platform": set(),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.MULTILINE)
DESKTOP_LIBRARIES = ("glib", "gio/", "gobject/", "cairo", "gtk/", "gdk/", "gdk-pixbuf/", "pango/", "webkit2/", "X11/")


def wrong_includes(root):
    for folder, allowed in MAY_INCLUDE.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in {".h", ".cpp", ".c"}:
                continue
            relative = path.relative_to(root).as_posix()
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = header.split("/", 1)[0]
                if "/" not in header or target == folder or target not in MAY_INCLUDE:
                    continue
                if target not in allowed:
                    yield relative, header, "against the direction of the folders"


def class_library_and_emulator_apart(root):
    """The class library runs over the API alone; the emulator knows nothing of the class library."""
    rules = (("platform/afx", ("platform/emulator/", "platform/linux/"), "past the API"),
             ("platform/emulator", ("platform/afx/",), "into the class library"))
    for folder, forbidden, why in rules:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                if header.startswith(forbidden):
                    yield path.relative_to(root).as_posix(), header, why


def core_includes_of_the_backend(root):
    for path in sorted(list((root / "platform/emulator").rglob("*")) + list((root / "platform/afx").rglob("*"))):
        if path.suffix not in {".h", ".cpp"}:
            continue
        text = path.read_text(encoding="utf-8")
        relative = path.relative_to(root).as_posix()
        for header in INCLUDE.findall(text):
            if header.startswith("platform/linux/"):
                yield relative, header, "past the driver table"
        for header in SYSTEM_INCLUDE.findall(text):
            if header.startswith(DESKTOP_LIBRARIES):
                yield relative, header, "past the driver table"


EMULATOR = "platform/emulator/"
SEAM = "platform/emulator/driver.h"
MAY_INCLUDE_EMULATOR = ("platform/emulator/", "platform/linux/", "tests/core/", "tests/fuzz/")


def sources(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root).as_posix()
        if path.suffix in {".h", ".cpp", ".c"} and not relative.startswith(("build", ".git/")):
            yield path, relative


def backend_includes_past_the_seam(root):
    for path, relative in sources(root):
        if not relative.startswith("platform/linux/"):
            continue
        for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if header.startswith(EMULATOR) and header != SEAM:
                yield relative, header, "past the driver seam"
            if header.startswith("platform/afx/"):
                yield relative, header, "into the class library"


def others_including_the_emulator(root):
    for path, relative in sources(root):
        if relative.startswith(MAY_INCLUDE_EMULATOR):
            continue
        for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if header.startswith(EMULATOR):
                yield relative, header, "behind the API, into the emulator"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    wrong = (list(wrong_includes(root)) + list(core_includes_of_the_backend(root)) +
             list(class_library_and_emulator_apart(root)) + list(backend_includes_past_the_seam(root)) +
             list(others_including_the_emulator(root)))
    for source, header, why in wrong:
        print(f"{source}: includes {header}, {why}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
