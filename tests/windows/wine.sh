#!/usr/bin/env bash
# Runs Windows programs under Wine in a prefix of their own, inside a temporary home that nothing else shares.
#   wine.sh start HOME     a fresh home with a new prefix, and a Wine server kept alive for the programs
#   wine.sh run HOME EXE [ARGS...]
#   wine.sh stop HOME      the server shut down and the home removed
set -euo pipefail

action="$1"
home="$2"
shift 2

export HOME="$home"
export XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache"
export WINEPREFIX="$home/prefix"
export WINEDEBUG=-all
# No Mono, and no desktop entries written for the links programs make.
export WINEDLLOVERRIDES="mscoree=;winemenubuilder.exe=d"

case "$action" in
start)
  rm -rf "$home"
  mkdir -p "$WINEPREFIX"
  # An output device of the tests' own: ALSA's null device, which Wine's audio takes as the one speaker, so that
  # the process's audio session can be muted and read back where the machine has no sound card.
  printf 'pcm.!default {\n  type null\n}\n' >"$home/.asoundrc"
  # Persistent, so that each program starts in a fraction of a second instead of starting a server of its own. The
  # server and the services it keeps outlive this script: they must not hold its output open, or the caller would
  # wait for them.
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >"$home/wineboot.log" 2>&1
  # No window manager runs on the test display: Wine would wait two seconds for one at every hide.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >>"$home/wineboot.log" 2>&1
  ;;
run)
  # The desktop process a program's first window starts stays behind: the output goes through a file it cannot hold.
  status=0
  wine "$@" </dev/null >"$home/run.log" 2>&1 || status=$?
  cat "$home/run.log"
  exit "$status"
  ;;
stop)
  if [ -d "$WINEPREFIX" ]; then
    wineserver -k || true
    wineserver -w
  fi
  rm -rf "$home"
  ;;
*)
  echo "usage: $0 start|run|stop HOME [EXE ARGS...]" >&2
  exit 2
  ;;
esac
