#!/bin/sh
# Runs a command on a virtual X display of its own. The X server picks a free
# display number itself (-displayfd) and reports it once it accepts
# connections, so tests started at the same time, from one CTest run or from
# several, never share a display or race for one.
#   on_xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
set -eu
screen=1280x1024x24
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
work=$(mktemp -d)
server=
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
tries=0
until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
    echo "on_xvfb.sh: the X server did not start" >&2
    cat "$work/log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
