# What scripts that drive a program's windows on a virtual display share.
# The script that sources this defines fail() and keeps the process id of
# the program it started in $pid.

# The id of the shown window with that exact caption, once it is there.
window_of() {
  local caption=$1 window=""
  # Up to 30 s: a loaded machine can take long to start a program.
  for _ in $(seq 1 300); do
    window=$(xwininfo -root -tree | grep -F "\"$caption\"" | awk '{print $1}' | head -n 1 || true)
    if [ -n "$window" ] && xwininfo -id "$window" | grep -q 'IsViewable'; then
      sleep 0.5  # let it paint
      echo "$window"
      return
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window \"$caption\" showed"
    sleep 0.1
  done
  fail "no window captioned \"$caption\""
}

# The program's exit status once it has ended; fails when it keeps running.
ended_with() {
  local expected=$1
  for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running after its window was closed"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
}
