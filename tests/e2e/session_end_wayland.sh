#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wayland compositor going away in the middle of a game saves as Quitter does, as the X server's
# end does (session_end.sh): the 15 dice of three rolls are counted in the data file, with or without
# the question of Effacer > Tout open, and the program ends with Qt's status 1. A headless compositor
# takes no pointer, so session_end_wayland.py plays through the accessibility bus; this script gives
# it its own session and accessibility buses and a compositor for each way tried.
# Usage: session_end_wayland.sh BINARY ARTIFACT_DIR
set -euo pipefail
binary=$(realpath "$1")
artifacts=$(mkdir -p "$2" && realpath "$2")
here=$(dirname "$(realpath "$0")")
name=$(basename "$0" .sh)

source "$here/buses.bash"
source "$here/dice_counted.bash"
data=$(mktemp -d)
compositor=
cleanup() {
  stop "$compositor"
  stop_buses
  rm -rf "$data"
}
trap cleanup EXIT

start_buses "$artifacts/$name-atspi.log"
for way in plain box; do
  export WAYLAND_DISPLAY=zok-$way
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" >"$artifacts/$name-$way-weston.log" 2>&1 &
  compositor=$!
  for _ in $(seq 1 100); do
    [[ -S $runtime/$WAYLAND_DISPLAY ]] && break
    sleep 0.05
  done
  [[ -S $runtime/$WAYLAND_DISPLAY ]] || { echo "the compositor did not start" >&2; exit 1; }
  /usr/bin/python3 "$here/session_end_wayland.py" "$binary" "$data" "$compositor" "$way" \
    "$artifacts/$name-$way.log"
  wait "$compositor" 2>/dev/null || true
  compositor=
  check_15_counted "the compositor's end ($way)"
done
