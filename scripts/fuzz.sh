#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed number of runs (default 200000), from its seeds
# in tests/fuzz/corpus and a fixed random seed, so that a run can be repeated. An input that breaks an invariant
# stops the run and is kept as crash-<hash> in the current folder.
#   bash scripts/fuzz.sh [runs]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
runs="${1:-200000}"

bash scripts/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DORVEL_FUZZ=ON -DORVEL_BUILD_TESTS=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_session_address fuzz_registry_file

for name in session_address registry_file; do
  found="$(mktemp -d)"  # what this run adds to the seeds stays out of the repository
  echo "fuzz_$name: $runs runs"
  "build-fuzz/tests/fuzz/fuzz_$name" -runs="$runs" -seed=1 -max_len=4096 "$found" "tests/fuzz/corpus/$name"
  rm -rf "$found"
done
