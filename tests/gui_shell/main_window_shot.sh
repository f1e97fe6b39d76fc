#!/usr/bin/env bash
# Starts the real program in a fresh program folder on the display it is
# given, waits for the main window by its caption, saves a screenshot of it
# and ends the program again. Fails on a toolkit assertion the program
# reported meanwhile.
#   main_window_shot.sh <program file> <screenshot file>
set -euo pipefail
program=$1
shot=$2
caption="TESSARINE: The Stock Trading Simulation v. 4.11 -- Trading Desk"

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
cp "$program" "$folder/Orvo"
# The shipped data files of the build's program folder, and empty stand-ins
# for the required files the build does not make yet.
for f in "$(dirname "$program")"/*.DAT "$(dirname "$program")"/*.KLV; do
  [ -f "$f" ] && cp "$f" "$folder/"
done
for f in lawsuit SCORES.KLV ZEP101.DAT MSCNEWS.DAT; do
  [ -e "$folder/$f" ] || : >"$folder/$f"
done
[ -e "$folder/CORPNAME.DAT" ] || printf '131|1|ABC|Abc Corp\r\n@END\r\n' >"$folder/CORPNAME.DAT"

"$folder/Orvo" 2>"$folder/stderr.txt" &
pid=$!

window=""
for _ in $(seq 1 100); do
  window=$(xwininfo -root -tree | grep -F "\"$caption\"" | awk '{print $1}' | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its main window showed"; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || { echo "no window captioned \"$caption\""; exit 1; }

sleep 1  # let the window paint
mkdir -p "$(dirname "$shot")"
import -window "$window" "$shot"
echo "main window $window saved to $shot"

# The window is up and drawn; its size shows the whole form.
size=$(identify -format '%w %h' "$shot")
read -r width height <<<"$size"
[ "$width" -ge 400 ] && [ "$height" -ge 250 ] || { echo "window too small: $size"; exit 1; }

# The toolkit checked nothing that failed.
if grep -F "toolkit assertion" "$folder/stderr.txt"; then
  echo "the program tripped a toolkit assertion"
  exit 1
fi
