# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that play through the accessibility bus: a display of the script's own, a
# session bus and the accessibility bus it hands out, switched on, taken down at the end with the
# data folder. Source it from a script called as: SCRIPT BINARY ARTIFACT_DIR; it sets binary,
# artifacts, here, name, data and runtime. A script that starts more processes names them in the
# array `also`, stopped first.
set -euo pipefail
binary=$(realpath "$1")
artifacts=$(mkdir -p "$2" && realpath "$2")
here=$(dirname "$(realpath "$0")")
name=$(basename "$0" .sh)
also=()

data=$(mktemp -d)
runtime=$(mktemp -d)
xvfb= bus= launcher=
stop() {
  local pid
  for pid in "$@"; do
    [[ -n "$pid" ]] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    descendants "$child"
    echo "$child"
  done
}
cleanup() {
  stop "${also[@]}"
  # The launcher's accessibility bus and the registry it started go first, the deepest first, so
  # that each one's parent is still there to reap it.
  if [[ -n "$launcher" ]]; then
    local pid
    for pid in $(descendants "$launcher"); do
      kill "$pid" 2>/dev/null || true
      sleep 0.1
    done
    stop "$launcher"
  fi
  stop "$bus" "$xvfb"
  rm -rf "$data" "$runtime"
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

# The session bus, then the accessibility bus it hands out, switched on.
start_buses() {
  export XDG_RUNTIME_DIR=$runtime
  dbus-daemon --session --nofork --print-address=3 3>"$runtime/bus" &
  bus=$!
  for _ in $(seq 1 50); do
    [[ -s "$runtime/bus" ]] && break
    sleep 0.1
  done
  [[ -s "$runtime/bus" ]] || { echo "the session bus did not start" >&2; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$runtime/bus")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$artifacts/$name-atspi.log" 2>&1 &
  launcher=$!
  # Asked for its address before it owns its name, the session bus would start a second launcher.
  for _ in $(seq 1 50); do
    dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
  done
  dbus-send --session --dest=org.a11y.Bus --type=method_call --print-reply /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

