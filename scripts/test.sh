#!/usr/bin/env bash
# Command two: installs, builds and runs every test on a virtual desktop.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

source scripts/desktop.sh
start_display
start_tray
start_site
ctest --test-dir build --output-on-failure "$@"
