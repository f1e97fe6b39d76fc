#!/bin/sh
# A window manager that fails to open the display, as openbox does now and
# then on a busy machine, is started again: one that fails twice still
# leaves the command a managed display; one that always fails stops the run
# with its message.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
real=$(command -v openbox)
# A stand-in that fails as many times as the file "failures" says, then
# runs the real manager.
cat >"$fake/openbox" <<STANDIN
#!/bin/sh
left=\$(cat "$fake/failures")
if [ "\$left" -gt 0 ]; then
  echo \$((left - 1)) >"$fake/failures"
  echo "Openbox-Message: Failed to open the display" >&2
  exit 1
fi
exec "$real" "\$@"
STANDIN
chmod +x "$fake/openbox"

echo 2 >"$fake/failures"
managed=$(PATH="$fake:$PATH" "$here/on_xvfb.sh" --window-manager \
  sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK' 2>/dev/null) || {
  echo "a manager that failed twice stopped the run" >&2
  exit 1
}
case $managed in
  *"window id"*) ;;
  *) echo "no manager on the display: $managed" >&2; exit 1 ;;
esac

echo 1000 >"$fake/failures"
if PATH="$fake:$PATH" "$here/on_xvfb.sh" --window-manager true 2>"$fake/log"; then
  echo "a manager that never started did not stop the run" >&2
  exit 1
fi
grep -q "Failed to open the display" "$fake/log" || {
  echo "the manager's message is not shown:" >&2
  cat "$fake/log" >&2
  exit 1
}
