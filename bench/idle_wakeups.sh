#!/usr/bin/env bash
# How often the real program wakes and how much of a core it uses while a
# player looks at it, read from /proc over a span of seconds on a virtual
# display, in three states: no game loaded; saved game 1 loaded with the
# clock stopped; the stock ticker running at speed 50.
#   bench/idle_wakeups.sh [program folder] [seconds] [folder for screenshots]
# The program folder defaults to build/program; the span to 30 s. With a
# third word, a screenshot of each state measured lands there. Needs Xvfb,
# xdotool and ImageMagick (scripts/install-deps.sh installs them).
# It runs on a display of its own, started and ended as the tests' displays
# are (tests/support/on_xvfb.sh), and ends only the programs it started.
# While the ticker runs, whatever comes up over the desk (a notice, a box, a
# report) is answered with its default button at once, as a player who
# keeps the ticker going answers it; the row is refused when the desk's date
# did not move meanwhile, for then it measured a stopped clock.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${IDLE_WAKEUPS_DISPLAY:-}" ]; then
  IDLE_WAKEUPS_DISPLAY=own exec "$here/../tests/support/on_xvfb.sh" --screen 1280x1024x24 \
      "$here/$(basename "$0")" "$@"
fi
source_folder="${1:-$here/../build/program}"
span="${2:-30}"
shots="${3:-}"
caption="TESSARINE: The Stock Trading Simulation v. 4.11 -- Trading Desk"

folder=$(mktemp -d)
pid=""
answerer=""
# The answerer, the program and the programs it started (a help viewer, a
# notice), by their process ids.
cleanup() {
  [ -n "$answerer" ] && kill "$answerer" 2>/dev/null || true
  if [ -n "$pid" ]; then
    pkill -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap cleanup EXIT

# A program folder of its own: the build's programs, libraries and data,
# and saved game 1 as the last game played.
for f in "$source_folder"/*; do
  case "$(basename "$f")" in test_* | bench_* | artifacts) continue ;; esac
  [ -f "$f" ] && cp "$f" "$folder/"
done
cp "$here/../tests/setup/fixtures/GAME01.DAT" "$folder/"
printf '1\r\n' >"$folder/LASTGAME.DAT"

(cd "$folder" && exec ./Orvo) >"$folder/orvo.log" 2>&1 &
pid=$!

# The program shows the getting-started help and waits until it is closed:
# its OK button is the default one.
help_window=""
for _ in $(seq 1 150); do
  help_window=$(xdotool search --onlyvisible --name "HELP" 2>/dev/null | head -n 1 || true)
  [ -n "$help_window" ] && break
  sleep 0.2
done
[ -n "$help_window" ] || { echo "the getting-started help never showed"; cat "$folder/orvo.log"; exit 1; }
sleep 1
xdotool windowfocus --sync "$help_window" key Return

window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --name "^${caption//./\\.}\$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the main window never showed"; cat "$folder/orvo.log"; exit 1; }

# CPU ticks (user + system) of the whole program, and the voluntary context
# switches of each of its threads: every one is a sleep that ended, that is
# a wake-up. Threads that come or go between two samples are left out.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() {
  for status in /proc/"$pid"/task/*/status; do
    awk -v f="$status" '/^voluntary_ctxt_switches/ {split(f, p, "/"); print p[5], $2}' "$status"
  done
}

measure() {
  local what=$1 t0 t1 start end before after
  sleep 2  # let what the last step started settle
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    import -window root "$shots/${what// /_}.png"
  fi
  before=$(switches)
  t0=$(ticks)
  start=$(date +%s.%N)
  sleep "$span"
  after=$(switches)
  t1=$(ticks)
  end=$(date +%s.%N)
  awk -v w="$what" -v t="$((t1 - t0))" -v a="$start" -v b="$end" -v hz="$(getconf CLK_TCK)" \
      -v before="$before" -v after="$after" '
    BEGIN {
      n = split(before, lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], f, " "); was[f[1]] = f[2] }
      n = split(after, lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], f, " "); if (f[1] in was) s += f[2] - was[f[1]] }
      d = b - a
      printf "%-28s %6.2f %% of a core  %7.1f wake-ups/s  (%.1f s)\n", w, 100 * t / hz / d, s / d, d
    }'
}

keys() { xdotool windowfocus --sync "$window" key --delay 120 "$@"; sleep 1; }

# Answers every window shown over the desk with its default button; false
# when there was none.
answer_shown() {
  local w answered=1
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$w" = "$window" ] && continue
    xdotool windowfocus --sync "$w" key Return 2>/dev/null || true
    answered=0
  done
  return "$answered"
}
# Answers what comes up until nothing has for two seconds (a minute at most).
answer_until_quiet() {
  local quiet=0 tries=0
  while [ "$quiet" -lt 4 ] && [ "$tries" -lt 120 ]; do
    if answer_shown; then quiet=0; else quiet=$((quiet + 1)); fi
    tries=$((tries + 1))
    sleep 0.5
  done
}
# Answers what comes up, twice a second, until killed.
answer_popups() {
  while :; do
    answer_shown || true
    sleep 0.5
  done
}

# The yellow labels of the desk's left half (the date, the stock, the
# player, the selected-company frame) as drawn, reduced to yellow and black:
# they change when the game date does.
date_picture() {
  import -window "$window" "$folder/now.png"
  local width
  width=$(identify -format '%w' "$folder/now.png")
  convert "$folder/now.png" -crop "$((width / 2))x+0+0" +repage -fill black +opaque '#FFFF00' \
      -trim +repage rgb:- | md5sum
}

measure "no game loaded"

# File > Open Saved Game; Yes, continue the last game; the notices of the
# loaded game answered.
keys alt+f o
keys Return
sleep 2
answer_until_quiet
measure "game loaded, clock stopped"

# Settings > Ticker Speed: 50; then a click on START TICKER, found by its
# green face on a screenshot.
keys alt+s s
xdotool type --delay 50 "50"
keys Return
import -window "$window" "$folder/desk.png"
convert "$folder/desk.png" "$folder/desk.txt"
at=$(grep -m 1 -i '#00FF00' "$folder/desk.txt" | cut -d: -f1)
[ -n "$at" ] || { echo "START TICKER not found on the desk"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
date_before=$(date_picture)
answer_popups &
answerer=$!
xdotool mousemove $((X + ${at%,*} + 6)) $((Y + ${at#*,} + 6)) click 1
measure "ticker running at speed 50"
kill "$answerer" 2>/dev/null || true
answerer=""
answer_until_quiet
if [ "$(date_picture)" = "$date_before" ]; then
  echo "the desk's date did not move: the row above measured a stopped clock"
  exit 1
fi
