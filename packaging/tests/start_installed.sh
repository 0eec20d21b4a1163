#!/usr/bin/env bash
# Both installed programs, started from the unpacked package, show their first window; the game's
# window class is the desktop entry's StartupWMClass, so that a dock puts it under the entry's icon.
# Usage: start_installed.sh INSTALLED_ZOKGAME ARTIFACT_DIR
source "$(dirname "$0")/../../tests/e2e/common.bash"

first_window="$game_title|$splash_title"
folder=$(dirname "$binary")
desktop=$folder/../share/applications/io.github.zok.Zok.desktop
for installed in zokgame zokgame-contraste; do
  binary=$folder/$installed
  start_program
  window=$(wait_for_window "$first_window" 20)
  if [[ $installed == zokgame ]]; then
    class=$(xprop -id "$window" WM_CLASS)
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    [[ $class == *"\"$wm_class\""* ]] || { echo "window class $class, the desktop entry says $wm_class" >&2; exit 1; }
  fi
  echo "$installed from the package showed its first window"
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
done
