#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both installed programs, started from the unpacked package, show their first window; its window
# class is the StartupWMClass of the program's own desktop entry, so that a dock puts it under that
# entry's icon. Usage: start_installed.sh INSTALLED_ZOKGAME ARTIFACT_DIR
source "$(dirname "$0")/../../tests/e2e/common.bash"

first_window="$game_title|$splash_title"
folder=$(dirname "$binary")
for desktop in "$folder"/../share/applications/*.desktop; do
  binary=$folder/$(sed -n 's/^Exec=//p' "$desktop")
  start_program
  window=$(wait_for_window "$first_window" 20)
  class=$(xprop -id "$window" WM_CLASS)
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  [[ $class == *"\"$wm_class\""* ]] || { echo "window class $class, $desktop says $wm_class" >&2; exit 1; }
  echo "$(basename "$binary") from the package showed its first window, of class $wm_class"
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
done
