# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts: each runs the real program under its own virtual X server with
# a fresh data folder, and keeps its screenshots and the program's output in ARTIFACT_DIR.
# Source it from a script called as: SCRIPT BINARY ARTIFACT_DIR.

set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
  binary=$(realpath "$1")
  artifacts=$(mkdir -p "$2" && realpath "$2")
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$binary" "$artifacts"
fi

binary=$2
artifacts=$3
name=$(basename "$0" .sh)
data=$(mktemp -d)
program=
cleanup() {
  if [[ -n "$program" ]]; then
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
  fi
  rm -rf "$data"
}
trap cleanup EXIT

start_program() {
  XDG_DATA_HOME="$data" QT_QPA_PLATFORM=xcb "$binary" >"$artifacts/$name.log" 2>&1 &
  program=$!
}

# The id of the first visible window whose title matches, waiting up to $2 seconds.
wait_for_window() {
  for _ in $(seq 1 $(($2 * 4))); do
    if ! kill -0 "$program" 2>/dev/null; then
      echo "the program ended before a window $1 appeared" >&2
      return 1
    fi
    local id
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.25
  done
  echo "no window $1 after $2 s" >&2
  return 1
}

game_title='^Zok \(Jeu\)$'
splash_title='^Zok \(Pr.+sentation\)$'

# Waits for the game window, through the splash window when the program starts on it: a click near
# its top left corner, on its design area away from the demonstration's controls, opens the game,
# during a demonstration too. Sets game_window.
open_game() {
  local first
  first=$(wait_for_window "$game_title|$splash_title" 20)
  if ! xdotool search --onlyvisible --name "$game_title" >/dev/null 2>&1; then
    eval "$(xdotool getwindowgeometry --shell "$first")"
    xdotool mousemove $((X + 100)) $((Y + 40)) click 1
  fi
  game_window=$(wait_for_window "$game_title" 45)
}

# The screen position of the game window's client area (below its menu bar), whose height in
# twips is $1. Sets origin_x and origin_y. With no window manager the frame is the client area.
find_origin() {
  eval "$(xdotool getwindowgeometry --shell "$game_window")"
  origin_x=$X
  origin_y=$((Y + HEIGHT - $1 / 15))
}

# Starts the program, opens the game through the splash window and finds the main window's client
# area (6840 twips high).
start_game() {
  start_program
  open_game
  find_origin 6840
  sleep 0.5
}

# A left click at a twips position of the game window's client area.
click_twips() {
  xdotool mousemove $((origin_x + $1 / 15)) $((origin_y + $2 / 15)) click 1
  sleep 0.3
}

screenshot() { import -window root "$artifacts/$name-$1.png"; }

# The picture of a twips rectangle (left, top, width, height) of the client area in a screenshot,
# as a checksum of its pixels.
area_signature() {
  /usr/bin/convert "$artifacts/$name-$1.png" \
    -crop "$(($4 / 15))x$(($5 / 15))+$((origin_x + $2 / 15))+$((origin_y + $3 / 15))" +repage \
    -format '%#' info:
}
