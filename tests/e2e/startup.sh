#!/usr/bin/env bash
# Starts the real program under a virtual X server and checks that the game window opens: through
# the splash window when there is one (a click on it opens the game). Keeps a screenshot of the
# screen as an artifact. Usage: startup.sh BINARY ARTIFACT_DIR
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
  binary=$(realpath "$1")
  artifacts=$(mkdir -p "$2" && realpath "$2")
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$binary" "$artifacts"
fi

binary=$2
artifacts=$3
data=$(mktemp -d)
log="$artifacts/startup.log"
program=
cleanup() {
  if [[ -n "$program" ]]; then
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
  fi
  rm -rf "$data"
}
trap cleanup EXIT

XDG_DATA_HOME="$data" QT_QPA_PLATFORM=xcb "$binary" >"$log" 2>&1 &
program=$!

# The id of the first window whose title matches, once it is mapped; fails after $2 seconds.
wait_for_window() {
  for _ in $(seq 1 $(($2 * 4))); do
    if ! kill -0 "$program" 2>/dev/null; then
      echo "the program ended before its window $1 appeared" >&2
      return 1
    fi
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.25
  done
  echo "no window $1 after $2 s" >&2
  return 1
}

game='^Zok \(Jeu\)$'
splash='^Zok \(Pr.+sentation\)$'
first=$(wait_for_window "$game|$splash" 20)
if ! xdotool search --onlyvisible --name "$game" >/dev/null 2>&1; then
  # The splash window: a click near its top left corner, on its design area away from the
  # demonstration's controls, opens the game (once a running demonstration has ended).
  eval "$(xdotool getwindowgeometry --shell "$first")"
  xdotool mousemove $((X + 100)) $((Y + 40)) click 1
fi
wait_for_window "$game" 30 >/dev/null
sleep 1
import -window root "$artifacts/startup.png"
echo "the game window appeared; screenshot in $artifacts/startup.png"
