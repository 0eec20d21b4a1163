# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts: each runs the real program under its own virtual X server with
# a fresh data folder, and keeps its screenshots and the program's output in ARTIFACT_DIR.
# Source it from a script called as: SCRIPT BINARY ARTIFACT_DIR.

set -euo pipefail

binary=$(realpath "$1")
artifacts=$(mkdir -p "$2" && realpath "$2")
name=$(basename "$0" .sh)
data=$(mktemp -d)
program=
server=
helper=
cleanup() {
  local pid
  for pid in "$program" "$helper" "$server"; do
    if [[ -n "$pid" ]]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$data"
}
trap cleanup EXIT

# A virtual X server of this script's own, on a display that no lock file names, with a cookie of
# its own. Two scripts may pick the same number at once: the server's lock lets only one of them
# have it, and the other tries the next number; so does a script whose clients reach another server
# under that number (one whose lock this machine's /tmp does not show). The server does not reset
# when its last client leaves (-noreset): a reset turns away the clients that come during it, such
# as a program started just after xdpyinfo, or after another program ended. Sets DISPLAY and
# XAUTHORITY.
start_display() {
  local n ready=$data/display-ready
  export XAUTHORITY=$data/xauthority
  : >"$XAUTHORITY"
  for n in $(seq $((100 + RANDOM % 400)) 999) $(seq 100 499); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    xauth -q -f "$XAUTHORITY" add ":$n" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    : >"$ready"
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset -auth "$XAUTHORITY" \
      -displayfd 3 3>"$ready" >"$data/xvfb.log" 2>&1 &
    server=$!
    # The server writes its display number once it takes clients.
    while kill -0 "$server" 2>/dev/null && [[ ! -s "$ready" ]]; do sleep 0.01; done
    if [[ -s "$ready" ]]; then
      export DISPLAY=:$n
      xdpyinfo >/dev/null 2>&1 && return 0
      kill "$server" 2>/dev/null || true
    fi
    wait "$server" 2>/dev/null || true
    server=
  done
  echo "no free display for the X server" >&2
  return 1
}
start_display

# The scripts' X helper: pixels of the screen and input through XTest. One helper serves the whole
# script, answering each request with one line, so that a request costs no process start.
if [[ -n "${ZOK_XDRIVE:-}" ]]; then
  mkfifo "$data/drive-in" "$data/drive-out"
  "$ZOK_XDRIVE" serve <"$data/drive-in" >"$data/drive-out" &
  helper=$!
  exec {drive_in}>"$data/drive-in" {drive_out}<"$data/drive-out"
fi
drive() {
  local answer
  [[ -n "$helper" ]] || { echo "the X helper is named by CTest (ZOK_XDRIVE)" >&2; return 1; }
  echo "$*" >&"$drive_in"
  IFS= read -r answer <&"$drive_out" || { echo "the X helper stopped" >&2; return 1; }
  case $answer in
    error:*) echo "$answer" >&2; return 1 ;;
    ok) ;;
    *) echo "$answer" ;;
  esac
}

# A wait gives up $1 seconds after deadline is called: `in_time "$end"` stays true until then.
deadline() { echo $((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000)); }
in_time() { ((${EPOCHREALTIME//[!0-9]/} < $1)); }

start_program() {
  XDG_DATA_HOME="$data" QT_QPA_PLATFORM=xcb "$binary" >"$artifacts/$name.log" 2>&1 &
  program=$!
}

# The id of the first visible window whose title matches, waiting up to $2 seconds.
wait_for_window() {
  local end
  end=$(deadline "$2")
  while in_time "$end"; do
    if ! kill -0 "$program" 2>/dev/null; then
      echo "the program ended before a window $1 appeared; its output ends with:" >&2
      tail -n 8 "$artifacts/$name.log" >&2
      return 1
    fi
    local id
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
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
    drive click $((X + 100)) $((Y + 40))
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
  drive click $((origin_x + $1 / 15)) $((origin_y + $2 / 15))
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
