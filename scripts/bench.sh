#!/usr/bin/env bash
# The benchmarks: the client side by side with a bare program that shows the same pages in one WebKitGTK view, and
# the launcher's composition beside a plain copy of its bitmap. Installs and builds what they need and runs them on
# a virtual desktop of their own; arguments go to the driver (--runs N, --idle SECONDS).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target orvel-client bare_view compose_bench >/dev/null

source scripts/desktop.sh
start_display
start_tray
python3 tests/bench/side_by_side.py build/orvel-client build/tests/bench/bare_view build/tests/bench/compose_bench "$@"
