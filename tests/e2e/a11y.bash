# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that play through the accessibility bus: a display of the script's own, a
# session bus and the accessibility bus it hands out (buses.bash), taken down at the end with the
# data folder. Source it from a script called as: SCRIPT BINARY ARTIFACT_DIR; it sets binary,
# artifacts, here, name, data and runtime. A script that starts more processes names them in the
# array `also`, stopped first.
set -euo pipefail
binary=$(realpath "$1")
artifacts=$(mkdir -p "$2" && realpath "$2")
here=$(dirname "$(realpath "$0")")
name=$(basename "$0" .sh)
also=()

source "$here/buses.bash"
data=$(mktemp -d)
xvfb=
cleanup() {
  stop "${also[@]}"
  stop_buses
  stop "$xvfb"
  rm -rf "$data"
}
trap cleanup EXIT

# A display that no other server holds: one with no lock file, that a new server then takes. Two
# scripts that pick the same one at once: the second server fails and the next display is tried.
# The server does not reset when its last client leaves, which would turn away the next client.
start_display() {
  local d tries
  for ((tries = 0; tries < 20; tries++)); do
    d=$((200 + RANDOM % 300))
    [[ -e /tmp/.X$d-lock || -e /tmp/.X11-unix/X$d ]] && continue
    Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$artifacts/$name-xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 50); do
      if ! kill -0 "$xvfb" 2>/dev/null; then
        wait "$xvfb" 2>/dev/null || true
        xvfb=
        break
      fi
      if xdpyinfo -display ":$d" >/dev/null 2>&1; then
        export DISPLAY=":$d"
        return 0
      fi
      sleep 0.1
    done
    stop "$xvfb"
    xvfb=
  done
  echo "no free X display" >&2
  exit 1
}
