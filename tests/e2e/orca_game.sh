#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game against the computer played with the keyboard alone under the real screen reader, Orca:
# orca_game.py sends the keys and checks, from Orca's debug log, what Orca speaks after each one.
# This script gives Orca and the program their own X display with a window manager, session bus,
# accessibility bus and home, where speech goes to no sound device.
# Usage: orca_game.sh BINARY ARTIFACT_DIR
source "$(dirname "$0")/a11y.bash"

command -v orca >/dev/null && command -v openbox >/dev/null || { echo "orca or openbox is not installed" >&2; exit 1; }
export HOME=$data/home XDG_CONFIG_HOME=$data/home/.config XDG_CACHE_HOME=$data/cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
echo 'AudioOutputMethod "libao"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"

start_display
start_buses "$artifacts/$name-atspi.log"
openbox >"$artifacts/$name-openbox.log" 2>&1 &
also+=($!)
status=0
/usr/bin/python3 "$here/orca_game.py" "$binary" "$data" "$artifacts/$name" || status=$?
if ((status != 0)); then
  import -window root "$artifacts/$name-failure.png" 2>/dev/null || true
  echo "screen at the failure: $artifacts/$name-failure.png; Orca's log: $artifacts/$name-orca.log" >&2
fi
exit "$status"
