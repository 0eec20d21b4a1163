#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole one-player game played through the accessibility bus alone, as a player who cannot see
# the screen plays it with a screen reader: accessible_game.py starts the program once it listens to
# the bus, leaves the splash window, rolls, keeps dice, moves the keyboard frame and uses cells with
# accessible actions and key events, reads every die and every score from the accessible tree, and
# checks the data file at the end. This script gives it its own X display, session bus and
# accessibility bus, and takes them down.
# Usage: accessible_game.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/a11y.bash"

start_display
start_buses "$artifacts/$name-atspi.log"
status=0
/usr/bin/python3 "$here/accessible_game.py" "$binary" "$data" "$artifacts/$name.log" || status=$?
if ((status != 0)); then
  import -window root "$artifacts/$name-failure.png" 2>/dev/null || true
  echo "screen at the failure: $artifacts/$name-failure.png" >&2
fi
exit "$status"
