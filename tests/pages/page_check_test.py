"""The page check finds what IE 11 lacks wherever a page carries it: in script and style elements, in event-handler
and style attributes, and leaves alone what is no script (a script element with src, one of another type, text).
usage: page_check_test.py NODE SOURCE_DIR"""
import re
import subprocess
import sys

node, source = sys.argv[1], sys.argv[2]
fixture = "tests/pages/fixture/later_than_ie11.html"

# The fixture's line, and a word of the problem reported there.
expected = {
    (4, "css-variables"),        # a custom property in a style element
    (5, "css-grid"),             # grid, which IE 11 knows only in its old syntax
    (6, "flexbox-gap"),
    (7, "outline-offset"),
    (8, "underline dotted"),     # text-decoration beyond its CSS 2 values
    (12, "Object.assign"),       # a later built-in in a script element
    (13, "fetch"),               # a browser API IE 11 lacks
    (17, "css-filters"),         # in a style attribute
    (18, "Parsing error"),       # a declaration ES5 cannot parse, in a handler attribute
    (21, "Parsing error"),       # in a script element after the body's text
}

run = subprocess.run([node, "tools/page-check/check.mjs", fixture], cwd=source, capture_output=True, text=True)
reported = [(int(m.group(1)), m.group(2)) for m in re.finditer(r"^" + re.escape(fixture) + r":(\d+):\d+: (.*)$",
                                                                 run.stdout, re.M)]
failures = []
if run.returncode != 1:
    failures.append(f"exit status {run.returncode}, not 1: {run.stderr}")
for line, word in sorted(expected):
    if not any(at == line and word in text for at, text in reported):
        failures.append(f"nothing about {word!r} on line {line}")
for line, text in reported:
    if line not in {at for at, _ in expected}:
        failures.append(f"line {line} reported, which holds nothing IE 11 lacks: {text}")
print(run.stdout, end="")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
