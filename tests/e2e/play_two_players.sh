#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole two-player game: F2 widens the window to both sheets, the players take turns on their
# own sheets, a move is taken back by its player before the other rolls, and the end of the game
# counts two grids and shows the verdict. Usage: play_two_players.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/play.bash"

start_game

xdotool windowfocus --sync "$game_window"
open_second_sheet F2

mapfile -t order < <(sheet_order)
turn_marks=(2625 0 4680 135)      # jou_vali(0) and jou_vali(1), below the menu bar
# The verdicts are blue: "GAGNANT" and "PERDANT" reach beyond the middle one, "EGALITE", on both
# sides, which they overlap.
verdict_left=(2880 600 1500 375)
verdict_middle=(4380 600 1875 375)
verdict_right=(6255 600 840 375)
status=$(look "${status_line[@]}")
(($(blue_pixels 2880 600 4215 375) == 0)) || fail "a verdict is shown before the game"
screenshot start

for m in $(seq 0 38); do
  for p in 0 1; do
    i=$((order[m] + 39 * p))
    rolls=$((1 + (m % 4 == 1)))
    if ((m == 2 && p == 0)); then
      # the move is taken back before the other player rolls: the turn comes back to its player
      first_roll
      rolled=$status
      marks=$(look "${turn_marks[@]}")
      use_cell "$i"
      used=$used_look
      passed=$(look "${turn_marks[@]}")
      [[ "$passed" != "$marks" ]] || fail "the turn marks did not change when player 0 used a cell"
      press $(cell "$i")
      status=$(changed "$status" "${status_line[@]}") || fail "no change of the status line when the move was taken back"
      [[ "$status" == "$rolled" && "$(look "${turn_marks[@]}")" == "$marks" ]] ||
        fail "the turn did not come back to player 0 when the move was taken back"
      use_cell "$i"
      [[ "$used_look" == "$used" && "$(look "${turn_marks[@]}")" == "$passed" ]] ||
        fail "playing the move again did not give the same cell and turn"
    elif ((m == 3 && p == 1)); then
      # player 1 cannot use a cell of player 0's sheet
      first_roll
      other=$((order[m + 1]))
      before=$(look $(cell "$other"))
      press $(cell "$other")
      unchanged "$status" "${status_line[@]}" && unchanged "$before" $(cell "$other") ||
        fail "player 1 used cell $other of player 0's sheet"
      use_cell "$i"
    else
      play_turn "$i" "$rolls" $((m % 5))
    fi
  done
done
screenshot finished

check_statistics 2 >/dev/null
left=$(blue_pixels "${verdict_left[@]}")
right=$(blue_pixels "${verdict_right[@]}")
middle=$(blue_pixels "${verdict_middle[@]}")
((left > 0 && right > 0 || left + right == 0 && middle > 0)) ||
  fail "no verdict for both players (blue pixels left $left, middle $middle, right $right)"
echo "two-player game finished; screenshots in $artifacts"
