#!/usr/bin/env bash
# Installs what building, running and testing the client need on Debian 12. Needs root or sudo.
#   install-deps.sh            everything
#   install-deps.sh windows    what building the Windows executable needs
set -euo pipefail

# The Windows executable's build alone: scripts/build-windows.sh asks for this group.
windows_build=(cmake make python3 g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)

packages=(
  build-essential cmake pkg-config
  libgtk-3-dev libwebkit2gtk-4.1-dev libxtst-dev libxrandr-dev
  libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  python3 xvfb xauth xdotool x11-utils imagemagick trayer xcompmgr desktop-file-utils
  openbox xfwm4 xfconf dbus-daemon dbus-bin wmctrl python3-gi gir1.2-gdkpixbuf-2.0
  fonts-noto-cjk fonts-arphic-uming
  "${windows_build[@]}" wine wine64
)
# The page check runs tools from the npm registry (tools/page-check), on Debian's Node.js unless one is there.
command -v npm >/dev/null || packages+=(nodejs npm)
# "windows": only what building the Windows executable needs.
[ "${1:-}" = windows ] && packages=("${windows_build[@]}")

# The page check's tools, at the versions its lock file pins; installed again only when the lock file changed.
install_page_check() {
  local tools
  tools="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tools/page-check" && pwd)"
  cmp -s "$tools/package-lock.json" "$tools/node_modules/.installed-lock.json" && return 0
  npm ci --prefix "$tools" --no-audit --no-fund
  cp "$tools/package-lock.json" "$tools/node_modules/.installed-lock.json"
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
[ "${1:-}" = windows ] || install_page_check
