#!/bin/sh
# Several windowed tests started at once each get a working display of their
# own: six runs of on_xvfb.sh in parallel all reach their X server, and no two
# share a display number. Each run keeps its display until every run has got
# one (or has ended), so that all six servers live at once: a number freed by
# a finished run could otherwise be handed on, which is right, not a clash.
set -eu
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
runs="1 2 3 4 5 6"
# The command of run $2, writing into $1: its display, then the wait for the
# others, each of which has written its display or its status (at most 45 s).
hold='xdpyinfo >/dev/null || exit 1
echo "$DISPLAY" >"$1/display.$2"
tries=0
for j in 1 2 3 4 5 6; do
  until [ -s "$1/display.$j" ] || [ -s "$1/status.$j" ] || [ "$tries" -ge 450 ]; do
    tries=$((tries + 1))
    sleep 0.1
  done
done'
for i in $runs; do
  ("$here/on_xvfb.sh" sh -c "$hold" hold "$out" "$i" 2>"$out/log.$i"; echo $? >"$out/status.$i") &
done
wait
failed=0
for i in $runs; do
  if [ "$(cat "$out/status.$i")" != 0 ]; then
    echo "run $i failed:" >&2
    cat "$out/log.$i" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
total=$(cat "$out"/display.* | wc -l)
distinct=$(cat "$out"/display.* | sort -u | wc -l)
if [ "$total" != 6 ] || [ "$distinct" != 6 ]; then
  echo "expected six distinct displays, got:" >&2
  cat "$out"/display.* >&2
  exit 1
fi
