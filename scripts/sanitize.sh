#!/usr/bin/env bash
# The whole test suite on a build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer
# (build-sanitize/), on the same virtual desktop as scripts/test.sh. Arguments go to CTest.
#   bash scripts/sanitize.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_SANITIZE=ON
cmake --build build-sanitize -j"$(nproc)"

# A finding fails the test that shows it. Leaks are looked for when each process ends; the suppressions name
# only the desktop libraries' own caches and singletons. Allocation stacks are unwound in full, through libraries
# built without frame pointers, so that a suppression sees the library at work and a leak of ours shows our code.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

source scripts/desktop.sh
start_display
start_tray
start_site
ctest --test-dir build-sanitize --output-on-failure "$@"
