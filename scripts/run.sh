#!/usr/bin/env bash
# Command one: installs, builds and starts the client against the bundled demo site. Without an X display
# it runs the client on a virtual one, takes screenshots and says where they are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)" --target orvel-client

source scripts/desktop.sh
start_site 8079 || start_site 0
echo "demo site: $ORVEL_SITE"

if [ -n "${DISPLAY:-}" ]; then
  exec_status=0
  ./build/orvel-client || exec_status=$?
  exit "$exec_status"
fi

start_display
start_tray
shots="$root/build/screenshots"
mkdir -p "$shots"
./build/orvel-client &
client=$!
pids+=("$client")
window=""
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --classname orvel-client 2>/dev/null | head -n 1)" && [ -n "$window" ] && break
  sleep 0.1
done
sleep 4  # the login page loads into the opening
import -window root "$shots/launcher.png"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 650)) $((Y + 265))
sleep 0.5
import -window root "$shots/launcher-hover.png"

# Log in as a player would: the account field has the focus.
xdotool mousemove $((X + 700)) $((Y + 500))
xdotool type --delay 30 player
xdotool key Return
for _ in $(seq 150); do
  xdotool search --onlyvisible --classname orvel-client 2>/dev/null | while read -r w; do
    xdotool getwindowgeometry "$w"
  done | grep -q "Geometry: $(xdpyinfo | sed -n 's/ *dimensions: *\([0-9x]*\) pixels.*/\1/p')" && break
  sleep 0.2
done
sleep 3  # the game page loads
import -window root "$shots/game.png"
echo "screenshots: $shots/launcher.png $shots/launcher-hover.png $shots/game.png"
