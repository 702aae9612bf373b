#!/usr/bin/env bash
# Command three: installs what it needs and builds the Windows executable, build-windows/orvel-client.exe, with
# Debian's mingw-w64: one statically linked program that imports only system DLLs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh windows
cmake -S windows -B build-windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_TESTS=OFF
cmake --build build-windows -j2 --target orvel-client
echo "built: $root/build-windows/orvel-client.exe"
