# Shared by the run and test commands: a virtual desktop and the demo site, stopped on exit.
# Source it; call start_display, start_tray, start_site.

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

# Starts Xvfb on a free display with a 1920 x 1040 screen and exports DISPLAY.
start_display() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1920x1040x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start" >&2
  return 1
}

# A system tray for the client's tray icon.
start_tray() {
  trayer --edge top --align right --widthtype pixel --width 200 --height 24 --transparent false \
    >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do xwininfo -root -tree | grep -q '"panel": ("panel" "trayer")' && return 0; sleep 0.1; done
  echo "the tray did not start" >&2
  return 1
}

# Serves the demo site on a free loopback port and exports ORVEL_SITE.
start_site() {
  local root log
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  log="$(mktemp)"
  python3 "$root/site/serve.py" "${1:-0}" >"$log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    if grep -q '^serving on ' "$log"; then
      ORVEL_SITE="$(sed -n 's/^serving on //p' "$log" | head -n 1)"
      export ORVEL_SITE
      return 0
    fi
    sleep 0.1
  done
  echo "the demo site did not start" >&2
  return 1
}
