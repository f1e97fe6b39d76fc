#!/bin/sh
# Several windowed tests started at once each get a working display of their
# own: six runs of on_xvfb.sh in parallel all reach their X server, and no two
# share a display number.
set -eu
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for i in 1 2 3 4 5 6; do
  ("$here/on_xvfb.sh" sh -c 'xdpyinfo >/dev/null && echo "$DISPLAY" && sleep 1' \
     >"$out/display.$i" 2>"$out/log.$i"; echo $? >"$out/status.$i") &
done
wait
failed=0
for i in 1 2 3 4 5 6; do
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
