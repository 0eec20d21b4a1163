#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A finished one-player game is saved under a name through the menu, a new game is started, and
# the saved game is opened and replayed move by move with "Continuer": the replay ends on the same
# sheet as the game, and counts nothing in the data file. Usage: save_replay.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/play.bash"

declare -A figures=(["nom  1]"]=Lucie)
write_data_file
start_game

sheet=(0 0 2700 6840)            # the player's sheet, up to the name plate
name_box=(6285 5280 915 315)     # Benregistrer, moved out from under the roll button
save_ok=(6360 5580 780 255)      # ok, likewise
continue_left=(5160 5940 457 255)     # the two halves of Continuer, moved down: clicked in turn,
continue_right=(5617 5940 458 255)    # so that two clicks in a row make no double-click

mapfile -t order < <(sheet_order)
status=$(look "${status_line[@]}")
rolls=()
for m in $(seq 0 38); do
  rolls[m]=$((m % 8 == 3 ? 3 : m % 4 == 1 ? 2 : 1))
  play_turn "${order[m]}" "${rolls[m]}" $((m % 5))
done
screenshot played
played=$(area_signature played "${sheet[@]}")
check_statistics 1 >/dev/null
before_save=$(wc -c <"$(data_file)")

box=$(look "${name_box[@]}")
menu_by_mouse $partie_title e   # "&Enregistrer"
box=$(changed "$box" "${name_box[@]}") || fail "no name box for saving the game"
xdotool windowfocus --sync "$game_window"
press "${name_box[@]}"
drive key e s s a i
changed "$box" "${name_box[@]}" >/dev/null || fail "the name typed does not show in its box"
screenshot naming
press "${save_ok[@]}"
for _ in $(seq 1 $((wait_limit * 10))); do
  (($(wc -c <"$(data_file)") > before_save)) && break
  sleep 0.1
done
cp "$(data_file)" "$artifacts/$name-saved.ini"
saved=$(tail -c +$((before_save + 1)) "$artifacts/$name-saved.ini")
[[ "$saved" == "<essai        1 Lucie "*">  " ]] || fail "the saved game reads: $saved"
# Each move begins with its number of rolls and its cell; a move of three rolls is two items.
read -r -a items <<<"${saved#<essai        1 Lucie }"
n=0
for m in $(seq 0 38); do
  item=${items[n]}
  [[ "${item:0:1}" == "${rolls[m]}" && "${item:1:2}" == "$(printf '%02d' "${order[m]}")" ]] ||
    fail "move $m is saved as \"$item\", played with ${rolls[m]} roll(s) on cell ${order[m]}"
  n=$((n + (rolls[m] == 3 ? 2 : 1)))
done
[[ "${items[n]}" == ">" ]] || fail "the saved game holds more than 39 moves: ${items[*]:n}"

ended=$(look "${sheet[@]}")
xdotool windowfocus --sync "$game_window"
drive key F3
changed "$ended" "${sheet[@]}" >/dev/null || fail "F3 did not start a new game"
game_window=$(wait_for_window "$game_title" 10)
find_origin 6840
screenshot new-game

box=$(look "${name_box[@]}")
menu_by_mouse $partie_title v   # "Ou&vrir..."
box=$(changed "$box" "${name_box[@]}") || fail "no list of the saved games"
screenshot list
# the first click loads the game shown in the list, the 39 next replay one move each
for m in $(seq 0 39); do
  if ((m % 2)); then target=("${continue_right[@]}"); else target=("${continue_left[@]}"); fi
  if ((m == 0)); then
    press "${target[@]}"
    changed "$box" "${name_box[@]}" >/dev/null || fail "the saved game was not loaded"
  else
    i=${order[m - 1]}
    before=$(look $(cell "$i"))
    press "${target[@]}"
    changed "$before" $(cell "$i") >/dev/null || fail "the replay did not play move $((m - 1)) on cell $i"
  fi
done
screenshot replayed
[[ "$(area_signature replayed "${sheet[@]}")" == "$played" ]] || fail "the replay did not end on the sheet of the game"
press "${continue_left[@]}"
unchanged "$(look "${sheet[@]}")" "${sheet[@]}" || fail "the replay went on past the end of the game"
cmp -s "$(data_file)" "$artifacts/$name-saved.ini" || fail "the replay changed the data file"
echo "the saved game was replayed to its end; screenshots in $artifacts"
