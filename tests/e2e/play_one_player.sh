#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole one-player game played with the mouse: each turn rolls, sometimes keeps a die and rolls
# again, and uses one cell in the columns' order; one move is taken back by a second click on its
# cell and played again. The end of the game must be counted in the data file.
# Usage: play_one_player.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/play.bash"

start_game

mapfile -t order < <(sheet_order)
declare -A fresh
for i in "${order[@]}"; do fresh[$i]=$(look $(cell "$i")); done
status=$(look "${status_line[@]}")
screenshot start

press $(cell 26)
unchanged "$status" "${status_line[@]}" && unchanged "${fresh[26]}" $(cell 26) ||
  fail "a cell took a click before the first roll of the turn"

for m in $(seq 0 38); do
  i=${order[m]}
  case $m in
    4) # the descending column is at its line 2: its line 12 and the ascending line 0 are closed
      first_roll
      for closed in 12 13; do
        press $(cell "$closed")
        unchanged "$status" "${status_line[@]}" && unchanged "${fresh[$closed]}" $(cell "$closed") ||
          fail "cell $closed was used out of its column's order"
      done
      use_cell "$i"
      ;;
    5) # three rolls: the roll button takes no fourth
      first_roll
      keep 0
      roll_again 0
      roll_again 0
      press "${roll_button[@]}"
      unchanged "$status" "${status_line[@]}" || fail "the roll button took a fourth roll"
      use_cell "$i"
      ;;
    6) # cell 2, then taken back: cell 3 closes again, and the move is played again
      first_roll
      rolled=$status
      use_cell "$i"
      used=$used_look
      press $(cell "$i")
      status=$(changed "$status" "${status_line[@]}") || fail "no change of the status line when the move was taken back"
      [[ "$status" == "$rolled" ]] || fail "the status line after taking the move back differs from the one before the move"
      [[ "$(look $(cell "$i"))" == "${fresh[$i]}" ]] || fail "cell $i is not usable again after taking its move back"
      press $(cell 3)
      unchanged "$status" "${status_line[@]}" && unchanged "${fresh[3]}" $(cell 3) ||
        fail "cell 3 stayed open after the move on cell 2 was taken back"
      screenshot taken-back
      use_cell "$i"
      [[ "$used_look" == "$used" ]] || fail "playing the move again did not give cell $i the same score"
      ;;
    *)
      play_turn "$i" $((1 + (m % 3 == 1))) $((m % 5))
      ;;
  esac
done
screenshot finished

check_every_cell_used "game"
total=$(check_statistics 1)
if xdotool search --onlyvisible --name '^Zok \(Record\)$' >/dev/null 2>&1; then
  screenshot record
fi
echo "one-player game of $total points finished; screenshots in $artifacts"
