# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that reach the program through the accessibility bus: a session bus and an
# accessibility bus of their own, switched on, in a runtime folder of their own. Source it, call
# start_buses, and stop_buses at the end.

runtime=$(mktemp -d)
bus= launcher=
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
stop_buses() {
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
  stop "$bus"
  rm -rf "$runtime"
}

# The session bus, then the accessibility bus it hands out, switched on. $1: the log of the launcher.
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
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1" 2>&1 &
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
