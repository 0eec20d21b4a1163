#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ended by the system rather than by Quitter (SIGTERM, SIGHUP, SIGINT, then the X server
# going away) saves as Quitter does: the 15 dice of three rolls of the unfinished game are counted in
# the data file, with or without the question of Effacer > Tout open, which is not waited for. A
# signal ends the program as Quitter does (exit status 0); the lost display with Qt's status 1.
# Usage: session_end.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/dice_counted.bash"

# Waits up to 10 s for the program to end, and checks its exit status ($2).
wait_for_end() {
  local status
  for _ in $(seq 1 40); do
    if ! kill -0 "$program" 2>/dev/null; then
      status=0
      wait "$program" 2>/dev/null || status=$?
      program=
      ((status == $2)) || { echo "after $1 the program ended with status $status, not $2" >&2; exit 1; }
      return 0
    fi
    sleep 0.25
  done
  echo "the program did not end after $1" >&2
  exit 1
}

# The display is the last way tried: it takes the script's own X server with it.
for way in TERM HUP INT "TERM box" "HUP box" "INT box" "display box"; do
  start_game
  for _ in 1 2 3; do click_twips 5055 5540; done   # three rolls of the roll button "Lancer"
  if [[ $way == *box ]]; then
    xdotool windowfocus --sync "$game_window"
    drive key alt+BackSpace   # Effacer > Tout asks its question
    wait_for_window '^Zok$' 10 >/dev/null
  fi
  if [[ $way == display* ]]; then
    kill "$server"
    wait_for_end "$way" 1
  else
    kill -s "${way% box}" "$program"
    wait_for_end "$way" 0
  fi
  check_15_counted "$way"
done
