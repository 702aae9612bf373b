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
# "windows": only what building the Windows executable needs.
[ "${1:-}" = windows ] && packages=("${windows_build[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
