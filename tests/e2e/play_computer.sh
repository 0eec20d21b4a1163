#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game against the computer played with the mouse: F8 gives the second sheet to the computer,
# whose turns run by themselves after each move of the player; a click on the roll button during
# them does nothing. At the end both sheets are full, the verdicts show on both sides, and only the
# player's sheet is counted in the data file, as a one-player game.
# Usage: play_computer.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/play.bash"

# The engine's tables are built in the background in a fresh cache folder: the first turns of the
# computer may be played before they are ready.
export XDG_CACHE_HOME="$data/cache"
start_game

xdotool windowfocus --sync "$game_window"
open_second_sheet F8

mapfile -t order < <(sheet_order)
declare -A fresh
for i in "${order[@]}"; do fresh[$i]=$(look $(cell "$i")); done
status=$(look "${status_line[@]}")
players_turn=$status   # the status line when the player is to roll
screenshot start

# Waits for the computer's turn to end: the status line asks the player for his first roll again.
wait_for_computer() {
  local end
  end=$(deadline 15)
  while in_time "$end"; do
    if [[ "$(look "${status_line[@]}")" == "$players_turn" ]]; then
      status=$players_turn
      return 0
    fi
    sleep 0.02
  done
  fail "the computer's turn did not end"
}

for m in $(seq 0 38); do
  i=${order[m]}
  first_roll
  use_cell "$i"
  [[ "$status" != "$players_turn" ]] || fail "the computer did not start its turn after move $m"
  if ((m % 10 == 3)); then
    press "${roll_button[@]}"  # ignored: it is the computer's turn
    screenshot "computer-$m"
  fi
  if ((m < 38)); then wait_for_computer; fi
done
# The computer's last move ends the game, which is then counted.
wait_for_number "nbpart]" 1
sleep 0.5
screenshot finished

check_every_cell_used "game"
# The verdicts are blue, "GAGNANT" and "PERDANT" on the two sides, or "EGALITE" in the middle.
left=$(blue_pixels 2880 600 1500 375)
right=$(blue_pixels 6255 600 840 375)
middle=$(blue_pixels 4380 600 1875 375)
((left > 0 && right > 0 || left + right == 0 && middle > 0)) ||
  fail "no verdict for both players (blue pixels left $left, middle $middle, right $right)"
# One grid counted, the player's: the face counts add up to his dice alone.
total=$(check_statistics 1)
[[ "$(number 'ordi  ]')" == "" ]] || fail "the mode was written before the end of the program"
echo "game against the computer finished, the player's $total points counted; screenshots in $artifacts"
