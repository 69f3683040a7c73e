#!/usr/bin/env bash
# Starts the clock under Wine on the current display, or on a virtual one
# when there is none, and leaves it running.
set -euo pipefail

exe=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build/wine}
export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

if [ -z "${DISPLAY:-}" ] || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  export DISPLAY=:99
  if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    setsid Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  fi
  echo "No display: the clock runs on the virtual display :99."
  echo "  Look at it: DISPLAY=:99 import -window root clock.png"
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX (once, about 10 s)..."
  setsid wineboot --init </dev/null >/dev/null 2>&1
fi
setsid wine "$exe" </dev/null >"$root/build/run.log" 2>&1 &

echo "Orlimo is running (Wine prefix $WINEPREFIX)."
echo "Stop it with Exit in its menu (right click on the clock or the tray icon), or:"
echo "  WINEPREFIX=$WINEPREFIX wineserver -k"
