#!/bin/sh
# Runs a command on a virtual X display of its own. The X server picks a free
# display number itself (-displayfd) and reports it once it accepts
# connections, so tests started at the same time, from one CTest run or from
# several, never share a display or race for one.
# With --window-manager a window manager (openbox) has taken the display
# before the command starts, for tests of what a manager does with the
# program's windows: which comes up in front of which.
#   on_xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] [--window-manager] COMMAND [ARGUMENT...]
set -eu
screen=1280x1024x24
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
with_manager=
if [ "${1:-}" = "--window-manager" ]; then
  with_manager=yes
  shift
fi
work=$(mktemp -d)
server=
manager=
stop() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
finish() {
  stop "$manager"
  stop "$server"
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM
# Waits until a check (the words after the first four) passes, in tenths of
# a second, while the process started for it lives; false when it does not.
#   awaited PID TENTHS CHECK...
awaited() {
  pid=$1 limit=$2
  shift 2
  tries=0
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -ge "$limit" ]; then
      return 1
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
}
# Gives up with the log of what did not start.
#   given_up WHAT LOG
given_up() {
  echo "on_xvfb.sh: $1 did not start" >&2
  cat "$2" >&2
  exit 1
}
display_known() { grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; }
display_open() { xdpyinfo >/dev/null 2>&1; }
manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# The server would reset itself whenever its last client leaves (the check
# below, a tool a test runs between two programs), refusing clients for the
# while: it keeps going instead.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
server=$!
awaited "$server" 300 display_known || given_up "the X server" "$work/log"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset XAUTHORITY
# A busy machine can keep a client from reaching a server that has just
# said it is ready; the display takes clients before anything starts.
awaited "$server" 300 display_open || given_up "the X server" "$work/log"
if [ -n "$with_manager" ]; then
  # The manager can still fail to open the display under load: it is
  # started again, up to three times.
  for attempt in 1 2 3; do
    # A home of its own, so that no settings of the user's change what it does.
    HOME="$work" openbox --sm-disable >"$work/manager.log" 2>&1 &
    manager=$!
    awaited "$manager" 150 manager_running && break
    stop "$manager"
    manager=
    [ "$attempt" -lt 3 ] || given_up "the window manager" "$work/manager.log"
    echo "on_xvfb.sh: the window manager did not start; starting it again" >&2
    sleep 1
  done
fi
status=0
"$@" || status=$?
exit "$status"
