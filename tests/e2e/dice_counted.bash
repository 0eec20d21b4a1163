# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that end the program in the middle of a game: every die rolled must be
# counted in the data file of the folder $data. Source it; `counted` holds the count so far.
counted=0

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

# After $1 ended the program: the game's 15 dice are counted, beyond those counted before.
check_15_counted() {
  local now
  now=$(faces_counted)
  if ((now != counted + 15)); then
    echo "after $1, $((now - counted)) dice counted, not the 15 rolled" >&2
    exit 1
  fi
  counted=$now
  echo "$1: the game's 15 dice were counted ($counted in all)"
}
