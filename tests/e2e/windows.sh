#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The statistics, distribution, best-scores and rules windows open from the game window's keys and
# menu, each where it belongs next to the game window and transient for it, show the figures of a
# data file written before the start, and close with their OK button; the game window's activation
# closes the rules window but leaves the distribution open. Usage: windows.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/play.bash"

# Ten counted games; one name with accents in the records and on the sheet.
declare -A figures=(["nom  1]"]="$(printf 'H\xe9l\xe8ne')" ["nbpart]"]=10 ["totsco]"]=4720
  ["rn   1]"]="$(printf 'H\xe9l\xe8ne')" ["rv   1]"]=812 ["r5pn 1]"]="$(printf 'Zo\xe9')" ["r5pv 1]"]=640)
line_points=(60 120 180 240 300 360 200 400 600 700 300 400 500)
for l in $(seq 1 13); do figures["$(line_key "$l")"]=${line_points[l - 1]}; done
for f in $(seq 1 6); do figures["$(face_key "$f")"]=$((90 + 10 * f)); done
buckets=(1 2 3 2 1 1 0 0 0 0)
for b in $(seq 0 9); do figures["$(bucket_key "$b")"]=${buckets[b]}; done
write_data_file

start_game
eval "$(xdotool getwindowgeometry --shell "$game_window")"
main_x=$X
main_y=$Y

# Opens a window by the command $4.., waits for it by its title $1 and checks that it lies $2
# twips right of and $3 twips below the game window, and that the window manager would keep it above
# that one. Sets window and the origin of its client
# area for press.
open_window() {
  local title=$1
  "${@:4}"
  window=$(wait_for_window "$title" 10) || fail "no window $title after: ${*:4}"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((X - main_x - $2 / 15 <= 1 && X - main_x - $2 / 15 >= -1 && Y - main_y - $3 / 15 <= 1 && Y - main_y - $3 / 15 >= -1)) ||
    fail "the window $title is at ($X, $Y), the game window at ($main_x, $main_y)"
  [[ $(xprop -id "$window" WM_TRANSIENT_FOR) == *" $(printf '0x%x' "$game_window")" ]] ||
    fail "the window $title is not transient for the game window: $(xprop -id "$window" WM_TRANSIENT_FOR)"
  origin_x=$X
  origin_y=$Y
  drawn $((WIDTH * 15)) $((HEIGHT * 15))
}

# Waits until the window's picture (width $1, height $2 twips) holds still.
drawn() {
  local was now
  was=$(look 0 0 "$1" "$2")
  for _ in $(seq 1 $((wait_limit * 10))); do
    sleep 0.1
    now=$(look 0 0 "$1" "$2")
    [[ "$now" == "$was" ]] && return 0
    was=$now
  done
  fail "the window keeps changing"
}

send_key() {
  xdotool windowfocus --sync "$game_window"
  drive key "$1"
}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"; }

# Waits until the window $2 titled $1 is gone.
wait_closed() {
  for _ in $(seq 1 $((wait_limit * 10))); do
    visible "$1" "$2" || return 0
    sleep 0.1
  done
  fail "the window $1 is still open"
}

statistics='^Zok \(Statistiques\)$'
distribution='^Zok \(R.+partition\)$'
best_scores='^Zok \(Record\)$'
rules='^Zok \(R.+gle du jeu\)$'

open_window "$statistics" 2780 2240 send_key F5
screenshot statistics
press 3900 5040 480 375   # ok4
wait_closed "$statistics" "$window"

open_window "$distribution" 2775 1190 send_key F6
distribution_window=$window
distribution_x=$origin_x
distribution_y=$origin_y
screenshot distribution
# Each bar is red from y 1080 down to 1500 + 1350 twips per tenth of the games.
for b in $(seq 0 9); do
  column="1x$((6300 / 15))+$((origin_x + (360 + 450 * b + 45) / 15))+$origin_y"
  bottom=$(/usr/bin/convert "$artifacts/$name-distribution.png" -crop "$column" +repage txt:- |
    awk -F '[,:() ]+' '$3 > 150 && $4 < 60 && $5 < 60 { last = $2 } END { print last + 0 }')
  expected=$(((1500 + 1350 * buckets[b]) / 15))
  ((bottom - expected <= 2 && expected - bottom <= 2)) ||
    fail "bar $b of the distribution ends at pixel row $bottom, expected $expected"
done

open_window "$best_scores" 2775 1190 send_key F7
screenshot best-scores
visible "$distribution" "$distribution_window" || fail "the distribution window closed when the game window was activated"
press 4635 6075 540 360   # ok3
wait_closed "$best_scores" "$window"
origin_x=$distribution_x
origin_y=$distribution_y
press 4500 6030 660 375   # ok7
wait_closed "$distribution" "$distribution_window"

# the rules through the menu "&Aide", item "&Règle du jeu..."
open_window "$rules" 2700 0 menu_by_keys a r
screenshot rules
xdotool windowfocus --sync "$game_window"
wait_closed "$rules" "$window"
open_window "$rules" 2700 0 menu_by_keys a r
press 4800 0 420 2775     # ok5
wait_closed "$rules" "$window"
echo "the four windows opened and closed; screenshots in $artifacts"
