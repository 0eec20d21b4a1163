#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole one-player game played through the accessibility bus alone, as a player who cannot see
# the screen plays it with a screen reader: accessible_game.py starts the program once it listens to
# the bus, leaves the splash window, rolls, keeps dice, moves the keyboard frame and uses cells with
# accessible actions and key events, reads every die and every score from the accessible tree, and
# checks the data file at the end. This script gives it its own X display, session bus and
# accessibility bus, and takes them down.
# Usage: accessible_game.sh BINARY ARTIFACT_DIR
set -euo pipefail
binary=$(realpath "$1")
artifacts=$(mkdir -p "$2" && realpath "$2")
here=$(dirname "$(realpath "$0")")
name=$(basename "$0" .sh)

source "$here/buses.bash"
data=$(mktemp -d)
xvfb=
cleanup() {
  stop_buses
  stop "$xvfb"
  rm -rf "$data"
}
trap cleanup EXIT

# A display that no other server holds: one with no lock file, that a new server then takes. Two
# scripts that pick the same one at once: the second server fails and the next display is tried.
# The server does not reset when its last client leaves, which would turn away the next client.
start_display() {
  local d tries
  for ((tries = 0; tries < 20; tries++)); do
    d=$((200 + RANDOM % 300))
    [[ -e /tmp/.X$d-lock || -e /tmp/.X11-unix/X$d ]] && continue
    Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$artifacts/$name-xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 50); do
      if ! kill -0 "$xvfb" 2>/dev/null; then
        wait "$xvfb" 2>/dev/null || true
        xvfb=
        break
      fi
      if xdpyinfo -display ":$d" >/dev/null 2>&1; then
        export DISPLAY=":$d"
        return 0
      fi
      sleep 0.1
    done
    stop "$xvfb"
    xvfb=
  done
  echo "no free X display" >&2
  exit 1
}

start_display
start_buses "$artifacts/$name-atspi.log"
status=0
/usr/bin/python3 "$here/accessible_game.py" "$binary" "$data" "$artifacts/$name.log" || status=$?
if ((status != 0)); then
  import -window root "$artifacts/$name-failure.png" 2>/dev/null || true
  echo "screen at the failure: $artifacts/$name-failure.png" >&2
fi
exit "$status"
