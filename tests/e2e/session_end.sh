#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ended by the system rather than by Quitter (SIGTERM, SIGHUP, SIGINT, then the X server
# going away) saves as Quitter does: the dice of the unfinished game are counted in the data file.
# Usage: session_end.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/common.bash"

# The sum of the dice face counts in the data file.
faces_counted() {
  python3 - "$data/zok/zok.ini" <<'PY'
import sys
text = open(sys.argv[1], encoding="cp1252").read()
total = 0
for face in range(1, 7):
    p = text.find(f"* {face}***]")
    field = text[p + 8:p + 24].strip()
    total += int(field) if field else 0
print(total)
PY
}

# Waits up to 10 s for the program to end; fails when it does not.
wait_for_end() {
  for _ in $(seq 1 40); do
    if ! kill -0 "$program" 2>/dev/null; then
      wait "$program" 2>/dev/null || true
      program=
      return 0
    fi
    sleep 0.25
  done
  echo "the program did not end after $1" >&2
  exit 1
}

counted=0
for way in TERM HUP INT display; do
  start_game
  for _ in 1 2 3; do click_twips 5055 5540; done   # three rolls of the roll button "Lancer"
  if [[ $way == display ]]; then
    kill "$server"   # the script's own X server, the last way tried
  else
    kill -s "$way" "$program"
  fi
  wait_for_end "$way"
  now=$(faces_counted)
  if ((now < counted + 5)); then
    echo "after $way, $((now - counted)) dice counted: the rolls of the game were lost" >&2
    exit 1
  fi
  counted=$now
  echo "$way: the game's dice were counted ($counted in all)"
done
