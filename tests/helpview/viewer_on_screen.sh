#!/usr/bin/env bash
# Starts a help viewer on the display it is given (on_xvfb.sh) as the game
# starts it, over the help files of the program folder, and checks that its
# dialogs come up, open one another and end the program once closed.
#   viewer_on_screen.sh <case> <program folder> <artifact folder> <close_window>
set -euo pipefail
case_name=$1
programs=$2
artifacts=$3
close_window=$4
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# window_of: the id of the shown window with a caption, once it is there;
# ended_with: the program ended with that exit status.
source "$(dirname "$0")/../support/x_windows.sh"

shot() {
  mkdir -p "$artifacts"
  import -window "$1" "$artifacts/$2"
  local size
  size=$(identify -format '%w %h' "$artifacts/$2")
  read -r width height <<<"$size"
  [ "$width" -ge 300 ] && [ "$height" -ge 200 ] || fail "$2: window too small ($size)"
}

text_caption="Tessarine: The Stock Trading Simulation HELP"
contents_caption="TESSARINE HELP FILE:  Contents"
case "$case_name" in
  topic-word)
    # The database search's topic alone; closing it ends the viewer.
    "$programs/Orvohelp" "$programs/|DB|" &
    pid=$!
    window=$(window_of "$text_caption")
    shot "$window" helpview-topic.png
    "$close_window" "$window"
    ended_with 0
    ;;
  contents)
    "$programs/Klvhelp" "$programs/" &
    pid=$!
    window=$(window_of "$contents_caption")
    shot "$window" helpview-contents.png
    # The Glossary button, the middle one along the bottom edge.
    read -r width height <<<"$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')"
    xdotool mousemove --window "$window" $((width / 2)) $((height * 243 / 256)) click 1
    text=$(window_of "$text_caption")
    shot "$text" helpview-glossary.png
    "$close_window" "$text"
    window=$(window_of "$contents_caption")
    "$close_window" "$window"
    ended_with 0
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
