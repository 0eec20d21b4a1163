# SPDX-License-Identifier: GPL-3.0-or-later
# Playing whole games with real clicks: where the cells, dice and buttons of the game window lie,
# waiting for the screen to show the effect of each click, and reading the data file.
# Source it after common.bash, once open_game and find_origin have run.

status_line=(2925 2940 4155 555)   # msg
roll_button=(3960 5160 2190 765)   # Lancer
wait_limit=10                      # seconds any click may take to show on screen

fail() {
  screenshot failure
  echo "$*" >&2
  if [[ -n "$program" ]] && ! kill -0 "$program" 2>/dev/null; then
    local status=0
    wait "$program" || status=$?
    echo "the program had ended, with status $status" >&2
    program=
  fi
  echo "screen at the failure: $artifacts/$name-failure.png" >&2
  exit 1
}

# The screen rectangle (x, y, width, height in pixels) of a twips rectangle (left, top, width,
# height) of the client area.
region() { echo $((origin_x + $1 / 15)) $((origin_y + $2 / 15)) $(($3 / 15)) $(($4 / 15)); }

# A checksum of what the screen shows now in a twips rectangle.
look() { drive look $(region "$@"); }

# A click at the centre of a twips rectangle, without waiting for its effect. A click near the
# place of the previous one comes at least 600 ms after it, so that the two make no double-click
# (even in two different windows).
last_x=-100
last_y=-100
last_press_ms=0
press() {
  local x=$((origin_x + ($1 + $3 / 2) / 15)) y=$((origin_y + ($2 + $4 / 2) / 15)) now
  now=$(($(date +%s%N) / 1000000))
  if (((x - last_x) ** 2 + (y - last_y) ** 2 <= 100 && now - last_press_ms < 600)); then
    sleep "0.$(printf '%03d' $((600 - (now - last_press_ms))))"
  fi
  drive click "$x" "$y"
  last_x=$x
  last_y=$y
  last_press_ms=$(($(date +%s%N) / 1000000))
}

# Waits until the twips rectangle $2.. no longer shows the checksum $1 and prints its new checksum
# once two looks in a row agree.
changed() {
  local before=$1 now last=$1 end
  shift
  end=$(deadline "$wait_limit")
  while in_time "$end"; do
    now=$(look "$@")
    if [[ "$now" != "$before" && "$now" == "$last" ]]; then
      echo "$now"
      return 0
    fi
    last=$now
    sleep 0.02
  done
  return 1
}

# The number of pixels of pure blue text that the screen shows now in a twips rectangle (the text's
# smoothed edges within a fifth of the colour range of pure blue).
blue_pixels() { drive near $(region "$@") 0 0 255 51; }

# Short pause after a click that must change nothing, then checks that the rectangle $2.. still
# shows $1.
unchanged() {
  local before=$1
  shift
  sleep 0.4
  [[ "$(look "$@")" == "$before" ]]
}

# The twips rectangle of cell i (player 39p + column 13c + line l) and of die k.
cell() {
  local p=$(($1 / 39)) c=$(($1 % 39 / 13)) l=$(($1 % 13))
  echo $((1080 + 480 * c + 7200 * p)) $((l <= 5 ? 480 + 360 * l : 480 + 360 * (l + 1))) 495 375
}
die() { echo $((2835 + 870 * $1)) $(($1 % 2 ? 3615 : 3480)) 855 855; }
bar_left=(3000 3885 4755 5625 6495)
die_bar() { echo "${bar_left[$1]}" $(($1 % 2 ? 4425 : 4290)) 495 135; }

# The order in which the cells of one sheet are used: move m uses line m of the descending column,
# line 12 - m of the ascending column or line 7m + 3 (mod 13) of the free column, in turn.
sheet_order() {
  local m
  for m in $(seq 0 12); do
    echo "$m" $((25 - m)) $((26 + (7 * m + 3) % 13))
  done | tr ' ' '\n'
}

status=   # what the status line shows now, kept up to date by the functions below
dice_rolled=0

roll() {
  press "${roll_button[@]}"
  status=$(changed "$status" "${status_line[@]}") || fail "no change of the status line after a roll"
}
first_roll() {
  roll
  dice_rolled=$((dice_rolled + 5))
}

# Keeps die k: its bar changes colour.
keep() {
  local bar
  bar=$(look $(die_bar "$1"))
  press $(die "$1")
  changed "$bar" $(die_bar "$1") >/dev/null || fail "the bar of die $1 did not change when the die was clicked"
}

# Rolls the four other dice again and checks that the kept die k did not change.
roll_again() {
  local kept
  kept=$(look $(die "$1"))
  roll
  dice_rolled=$((dice_rolled + 4))
  [[ "$(look $(die "$1"))" == "$kept" ]] || fail "die $1 was kept but changed at the next roll"
}

# Uses cell i and waits for the turn to end; keeps the cell's new look in used_look.
use_cell() {
  local before
  before=$(look $(cell "$1"))
  press $(cell "$1")
  status=$(changed "$status" "${status_line[@]}") || fail "no change of the status line after a click on cell $1"
  used_look=$(look $(cell "$1"))
  [[ "$used_look" != "$before" ]] || fail "cell $1 did not change when it was used"
}

# One turn ending in cell i, with $2 rolls (1 to 3); die $3 is kept from the second roll on.
play_turn() {
  local rolls=$2 r
  first_roll
  if ((rolls > 1)); then keep "$3"; fi
  for ((r = 2; r <= rolls; r++)); do roll_again "$3"; done
  use_cell "$1"
}

# Presses the key that gives the game a second sheet ($1: F2, or F8 against the computer), waits for
# the window to widen to its two-sheet width and finds the window's origin again.
open_second_sheet() {
  drive key "$1"
  for _ in $(seq 1 40); do
    eval "$(xdotool getwindowgeometry --shell "$game_window")"
    ((WIDTH == 10000 / 15)) && break
    sleep 0.1
  done
  ((WIDTH == 10000 / 15)) || fail "the window is $WIDTH pixels wide after $1, expected $((10000 / 15))"
  find_origin 6840
  sleep 0.3
}

# Fails on a cell that still looks as it did at the start of the game: the array fresh maps each
# cell of the game to its look then; $1 names the game in the message.
check_every_cell_used() {
  local i
  for i in "${!fresh[@]}"; do
    [[ "$(look $(cell "$i"))" != "${fresh[$i]}" ]] || fail "cell $i looks unused at the end of the $1"
  done
}

# Waits for a menu of the game window to drop down: a window of the program without a title.
wait_for_menu() {
  local id end
  end=$(deadline "$wait_limit")
  while in_time "$end"; do
    for id in $(xdotool search --onlyvisible --class zokgame 2>/dev/null); do
      [[ "$(xdotool getwindowname "$id")" == Zok* ]] || return 0
    done
    sleep 0.1
  done
  fail "no menu dropped down"
}

# Chooses a menu item by its access letter $2, in the menu opened by a click on its title $1
# pixels from the left of the menu bar.
menu_by_mouse() {
  eval "$(xdotool getwindowgeometry --shell "$game_window")"
  drive click $((X + $1)) $((Y + 9))
  wait_for_menu
  drive key "$2"
}
partie_title=25   # "&Partie", the first title of the menu bar

# Chooses a menu item by the access letters of its menu, $1, and its own, $2.
menu_by_keys() {
  xdotool windowfocus --sync "$game_window"
  drive key "alt+$1"
  wait_for_menu
  drive key "$2"
}

# The 16-character field of a key of the data file, and the number it starts with.
data_file() { echo "$data/zok/zok.ini"; }
field() { LC_ALL=C awk -v key="$1" 'BEGIN { RS = "\001" } { i = index($0, key); if (i) printf "%s", substr($0, i + 8, 16) }' "$(data_file)"; }
number() { LC_ALL=C awk -v key="$1" 'BEGIN { RS = "\001" } { i = index($0, key); if (i) print substr($0, i + 8, 16) + 0 }' "$(data_file)"; }

# Waits until the data file's key $1 holds the number $2.
wait_for_number() {
  local end
  end=$(deadline "$wait_limit")
  while in_time "$end"; do
    [[ "$(number "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  fail "the data file's \"$1\" holds \"$(field "$1")\", expected $2"
}

line_key() { printf 'tot%3d]' "$1"; }
bucket_key() { printf 'tra %2d]' "$1"; }
face_key() { printf '* %d***]' "$1"; }
bucket_of() { local b=$((($1 - 400) / 50)); echo $(($1 < 450 ? 0 : b > 9 ? 9 : b)); }

# Checks the statistics that the end of the program's first counted game(s) wrote: "nbpart]"
# holds $1 (the number of grids), "totsco]" the sum of the grids' totals, which is the sum of the
# line totals plus whole bonuses of 30, the face counts add up to the dice rolled, and the
# distribution holds $1 grids, one per grid total when there is one player.
check_statistics() {
  local grids=$1 total lines=0 bonus faces=0 buckets=0 l
  wait_for_number "nbpart]" "$grids"
  total=$(number "totsco]")
  for l in $(seq 1 13); do lines=$((lines + $(number "$(line_key "$l")"))); done
  bonus=$((total - lines))
  ((total > 0 && bonus >= 0 && bonus % 30 == 0 && bonus <= 90 * grids)) ||
    fail "\"totsco]\" holds $total but the line totals add up to $lines"
  for l in $(seq 1 6); do faces=$((faces + $(number "$(face_key "$l")"))); done
  ((faces == dice_rolled)) || fail "the face counts add up to $faces, but $dice_rolled dice were rolled"
  for l in $(seq 0 9); do buckets=$((buckets + $(number "$(bucket_key "$l")"))); done
  ((buckets == grids)) || fail "the distribution counts $buckets grids, expected $grids"
  if ((grids == 1)); then
    [[ "$(number "$(bucket_key "$(bucket_of "$total")")")" == 1 ]] ||
      fail "a total of $total is not counted in its bucket $(bucket_of "$total")"
  fi
  echo "$total"
}

# Writes a data file before the program starts, as the program writes it: every key followed by
# one blank and its 16-character value, one entry a line. The associative array `figures` gives
# values by key; the other keys get a fresh file's values (blank counts, default records).
write_data_file() {
  local -A defaults=(["f.top ]"]=1440 ["f.left]"]=1440 ["nbj   ]"]=1)
  local -a keys=("f.top ]" "f.left]" "nom  1]" "nom  2]" "nbj   ]" "nbpart]")
  local r k prefix size base step
  for r in $(seq 1 13); do keys+=("$(line_key "$r")"); done
  keys+=("totsco]")
  for r in $(seq 1 6); do keys+=("$(face_key "$r")"); done
  for r in $(seq 0 9); do keys+=("$(bucket_key "$r")"); done
  # record tables: name and value prefixes (_ for a blank), size, rank 1's default, step to the next
  while read -r prefix size base step; do
    prefix=${prefix//_/ }
    for r in $(seq 1 "$size"); do
      keys+=("${prefix:0:4} $r]" "${prefix:4:4} $r]")
      defaults["${prefix:0:4} $r]"]=X
      defaults["${prefix:4:4} $r]"]=$((base - step * (r - 1)))
    done
  done <<<"rn__rv__ 7 775 25
r3cnr3cv 3 295 5
r1cnr1cv 3 108 4
rgcnrgcv 3 305 5
rmmnrmmv 3 150 5
rncnrncv 1 6 0
rnznrnzv 1 3 0
r5pnr5pv 1 600 0
r0pnr0pv 1 600 0"
  mkdir -p "$data/zok"
  for k in "${keys[@]}"; do
    LC_ALL=C printf '%s %-16s\r\n' "$k" "${figures[$k]-${defaults[$k]-}}"
  done >"$(data_file)"
}
