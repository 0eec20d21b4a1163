#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole one-player game, then a whole two-player game, played with keys only: after the click
# on the splash window no pointer event reaches the program. Each turn is Space (roll), sometimes a
# die key and Space again, the arrow keys to frame the turn's cell, and Enter; one move of each game
# is taken back by Enter again and played again. F3 and F2 start the second game. The data file
# must count both games. The frame must stand on each turn's cell before and after Enter, and be
# gone once a game is over; screenshots keep it on a free, a filled and a struck cell.
# Usage: play_by_keys.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/play.bash"

start_game
xdotool windowfocus --sync "$game_window"

mapfile -t order < <(sheet_order)
frame=(0 39)   # where each player's frame stands
die_keys=(1 KP_2 3 KP_4 5)
shots_left=" free filled struck "

keys() { drive key "$@"; }

# Adds to seq the arrow keys that bring player $1's frame to cell $2.
arrows() {
  local p=$1 to=$2 from=${frame[$1]} n
  local dl=$((to % 13 - from % 13)) dc=$((to % 39 / 13 - from % 39 / 13))
  for ((n = 0; n < (dl < 0 ? -dl : dl); n++)); do seq+=("$( ((dl < 0)) && echo Up || echo Down)"); done
  for ((n = 0; n < (dc < 0 ? -dc : dc); n++)); do seq+=("$( ((dc < 0)) && echo Left || echo Right)"); done
  frame[p]=$to
}

# A used cell is struck when its background, away from its text, is one of the dark strike colours.
struck() {
  local x y r g b
  read -r x y _ _ <<<"$(cell "$1")"
  read -r r g b <<<"$(drive rgb $((origin_x + x / 15 + 3)) $((origin_y + (y + 375) / 15 - 4)))"
  ((r < 153 && g < 153 && b < 153))
}

# True when the screen shows the frame around cell $1: a dark outline 3 to 5 pixels outside the
# cell and a light one just outside it, read on its left and top sides; the cell's own border and
# inside are not looked at (the frame must leave them alone).
frame_shown() {
  local x y k n=0 intensity
  local -a v
  read -r x y _ _ <<<"$(cell "$1")"
  x=$((origin_x + x / 15 - 7))
  y=$((origin_y + y / 15 - 7))
  read -r -a v <<<"$(drive rgb $((x + 3)) $((y + 12)) $((x + 6)) $((y + 12)) $((x + 16)) $((y + 3)) $((x + 16)) $((y + 6)))"
  # dark on the outer outline, light on the inner one; intensity in thousandths of 255
  for k in 0 1 2 3; do
    intensity=$(((299 * v[3 * k] + 587 * v[3 * k + 1] + 114 * v[3 * k + 2]) / 255))
    if ((k % 2 ? intensity > 900 : intensity < 200)); then n=$((n + 1)); fi
  done
  ((n == 4))
}
# Waits until the frame stands on cell $1.
wait_for_frame() {
  local end
  end=$(deadline "$wait_limit")
  while in_time "$end"; do
    frame_shown "$1" && return 0
    sleep 0.01
  done
  fail "no frame around cell $1"
}

# Keeps one screenshot of the frame on a cell of each kind, the first time one shows.
frame_shot() {
  if [[ "$shots_left" == *" $1 "* ]]; then
    screenshot "frame-$1"
    shots_left=${shots_left/ $1 / }
  fi
}

# Player $1 plays cell $2 with $3 rolls (1 or 2), keeping die $4 for the second.
turn() {
  local p=$1 i=$2 rolls=$3 kept=$4 before seq=(space)
  dice_rolled=$((dice_rolled + 5))
  if ((rolls > 1)); then
    seq+=("${die_keys[kept]}" space)
    dice_rolled=$((dice_rolled + 4))
  fi
  before=$(look $(cell "$i"))
  arrows "$p" "$i"
  keys "${seq[@]}"
  wait_for_frame "$i"
  frame_shot free
  keys Return
  used_look=$(changed "$before" $(cell "$i")) || fail "cell $i did not change after Enter"
  if ((i == last_cell)); then
    # The game is over: the frame is put away.
    sleep 0.3
    ! frame_shown "$i" || fail "the frame still shows after the last move"
  else
    frame_shown "$i" || fail "the frame left cell $i when Enter used it"
  fi
  if struck "$i"; then frame_shot struck; else frame_shot filled; fi
}

# Enter again takes the move on cell $1 back (its look returns to $2), and Enter plays it again.
take_back_and_replay() {
  local used=$used_look
  keys Return
  changed "$used" $(cell "$1") >/dev/null || fail "Enter again did not take the move on cell $1 back"
  [[ "$(look $(cell "$1"))" == "$2" ]] || fail "cell $1 is not usable again after taking its move back"
  keys Return
  [[ "$(changed "$2" $(cell "$1"))" == "$used" ]] || fail "playing the move on cell $1 again gave another look"
}

# ---- one player ----
declare -A fresh
for i in "${order[@]}"; do fresh[$i]=$(look $(cell "$i")); done
last_cell=${order[38]}
for m in $(seq 0 38); do
  i=${order[m]}
  turn 0 "$i" $((1 + (m % 3 == 1))) $((m % 5))
  if ((m == 6)); then take_back_and_replay "$i" "${fresh[$i]}"; fi
done
wait_for_number "nbpart]" 1
sleep 0.5
screenshot one-player-finished
check_every_cell_used "one-player game"
check_statistics 1 >/dev/null

# ---- two players: F3 starts a new game, F2 gives it two players ----
xdotool windowfocus --sync "$game_window"   # closes the record window, if one opened
sleep 0.5
keys F3
sleep 1
open_second_sheet F2
frame=(0 39)
turn_marks=(2625 0 4680 135)
unset fresh
declare -A fresh
for m in $(seq 0 38); do for p in 0 1; do i=$((order[m] + 39 * p)); fresh[$i]=$(look $(cell "$i")); done; done
last_cell=$((order[38] + 39))
for m in $(seq 0 38); do
  for p in 0 1; do
    i=$((order[m] + 39 * p))
    if ((m == 2 && p == 0)); then marks=$(look "${turn_marks[@]}"); fi
    turn "$p" "$i" $((1 + (m % 4 == 1))) $((m % 5))
    if ((m == 2 && p == 0)); then
      take_back_and_replay "$i" "${fresh[$i]}"
      [[ "$(look "${turn_marks[@]}")" != "$marks" ]] || fail "the turn did not pass again when the move was played again"
    fi
  done
done
wait_for_number "nbpart]" 3
sleep 0.5
screenshot two-players-finished
check_every_cell_used "two-player game"
check_statistics 3 >/dev/null
[[ "$shots_left" == " " ]] || fail "no screenshot of the frame on a cell of kind:$shots_left"
echo "one- and two-player games played by keys; screenshots in $artifacts"
