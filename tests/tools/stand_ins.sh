#!/usr/bin/env bash
# Drives the small stand-in programs the game starts, as the game starts
# them, on the display it is given (on_xvfb.sh), and checks what the game relies
# on: the arguments they take, the files they read and leave alone, that their
# window shows and that they end with status 0 once the player closes it.
#   stand_ins.sh <case> <program folder> <artifact folder> <data folder> <close_window>
set -euo pipefail
case_name=$1
programs=$2
artifacts=$3
data=$4
close_window=$5

folder=$(mktemp -d)
pid=""
late_server=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  if [ -n "$late_server" ]; then kill "$late_server" 2>/dev/null || true; fi
  rm -rf "$folder"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Starts a program in the background; the game passes its folder with a
# trailing "/".
start() {
  "$@" &
  pid=$!
}

# window_of: the id of the shown window with a caption, once it is there;
# ended_with: the program ended with that exit status.
source "$(dirname "$0")/../support/x_windows.sh"

# Exit status of a run that must end by itself within five seconds.
quick_status() {
  local status=0
  timeout 5 "$@" >/dev/null 2>&1 || status=$?
  [ "$status" -ne 124 ] || fail "$* did not end by itself"
  echo "$status"
}

shot() {
  mkdir -p "$artifacts"
  import -window "$1" "$artifacts/$2"
  identify -format '%w %h' "$artifacts/$2"
}

# Colour of one pixel of a picture, as "r,g,b".
pixel() {
  convert "$1" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' \
    -crop "1x1+$2+$3" info:
}

# A click at a fraction of the window's width and height.
click_at() {
  local window=$1 fx=$2 fy=$3 width height
  read -r width height <<<"$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')"
  xdotool mousemove --window "$window" "$(awk -v w="$width" -v f="$fx" 'BEGIN{print int(w*f)}')" \
    "$(awk -v h="$height" -v f="$fy" 'BEGIN{print int(h*f)}')" click 1
}

# What the text box under the pointer holds, read through the selection the
# toolkit offers once everything in it is selected.
selected_text() {
  xdotool key ctrl+a
  sleep 0.3
  timeout 5 xclip -o -selection primary
}

listing() { (cd "$1" && find . -type f -exec sha1sum {} + | sort); }

case "$case_name" in
  glimmer-argument)
    # Only "SHR|<folder>" shows the picture; anything else ends at once,
    # without even opening the display.
    for args in "" "$folder/" "shr|$folder/" "XYZ|$folder/"; do
      status=$(quick_status env -u DISPLAY "$programs/glimmer" ${args:+"$args"})
      [ "$status" -eq 0 ] || fail "glimmer \"$args\" ended with $status"
    done
    # With its argument but no display it gives up instead of waiting.
    status=$(quick_status env -u DISPLAY "$programs/glimmer" "SHR|$folder/")
    [ "$status" -eq 1 ] || fail "glimmer without a display ended with $status, expected 1"
    ;;

  glimmer-picture)
    echo "saved" >"$folder/GAME01.DAT"
    before=$(listing "$folder")
    start "$programs/glimmer" "SHR|$folder/"
    window=$(window_of "Glimmer")
    read -r width height <<<"$(shot "$window" glimmer.png)"
    [ "$width" -ge 400 ] && [ "$height" -ge 250 ] || fail "picture too small: $width x $height"
    # The night sky: dark at the top, lighter at the bottom.
    top=$(pixel "$artifacts/glimmer.png" 3 3)
    bottom=$(pixel "$artifacts/glimmer.png" 3 $((height - 3)))
    IFS=, read -r _ _ top_blue <<<"$top"
    IFS=, read -r _ _ bottom_blue <<<"$bottom"
    [ "$top_blue" -lt "$bottom_blue" ] || fail "no sky drawn: top $top, bottom $bottom"
    # The golden price line crosses the picture.
    gold=$(convert "$artifacts/glimmer.png" -fill black -fuzz 10% +opaque 'rgb(255,208,64)' \
      -format '%[fx:int(mean*w*h)]' info:)
    [ "$gold" -gt 100 ] || fail "no price line drawn"
    # The close box ends it.
    "$close_window" "$window"
    ended_with 0
    [ "$(listing "$folder")" = "$before" ] || fail "glimmer changed the program folder"
    ;;

  glimmer-closes)
    # It closes as a picture viewer does: Escape, Return or a click on the
    # picture ends it, each with status 0.
    for way in Escape Return click; do
      start "$programs/glimmer" "SHR|$folder/"
      window=$(window_of "Glimmer")
      if [ "$way" = click ]; then
        click_at "$window" 0.5 0.5
      else
        xdotool windowfocus --sync "$window"
        xdotool key "$way"
      fi
      ended_with 0
    done
    ;;

  tailorix-names)
    # The program folder's company-name file is shown as it is, and left so.
    cp "$data/CORPNAME.DAT" "$folder/"
    before=$(listing "$folder")
    start "$programs/tailorix" "$folder/"
    window=$(window_of "Tailorix: company names (CORPNAME.DAT)")
    shot "$window" tailorix.png >/dev/null
    click_at "$window" 0.5 0.3
    shown=$(selected_text | tr -d '\r')
    expected=$(iconv -f CP1252 -t UTF-8 "$folder/CORPNAME.DAT" | tr -d '\r')
    [ "$shown" = "$expected" ] || {
      diff <(echo "$expected") <(echo "$shown") | head -n 10
      fail "the text shown is not CORPNAME.DAT"
    }
    # Its Close button, centred along the bottom edge, ends it.
    click_at "$window" 0.5 0.949
    ended_with 0
    [ "$(listing "$folder")" = "$before" ] || fail "tailorix changed the program folder"
    ;;

  tailorix-no-names)
    # Without the file it says so, creates nothing, and the close box ends it.
    start "$programs/tailorix" "$folder/"
    window=$(window_of "Tailorix: company names (CORPNAME.DAT)")
    click_at "$window" 0.5 0.3
    shown=$(selected_text | tr -d '\r')
    [ "$shown" = "No CORPNAME.DAT in $folder/" ] || fail "shown: \"$shown\""
    "$close_window" "$window"
    ended_with 0
    [ -z "$(ls -A "$folder")" ] || fail "tailorix wrote into the program folder: $(ls -A "$folder")"
    # Without a display it gives up instead of waiting.
    status=$(quick_status env -u DISPLAY "$programs/tailorix" "$folder/")
    [ "$status" -eq 1 ] || fail "tailorix without a display ended with $status, expected 1"
    ;;

  tailorix-late-display)
    # Its display takes clients only a while after it has started, as a
    # loaded machine's can: it waits for the display instead of giving up.
    cp "$data/CORPNAME.DAT" "$folder/"
    # The display number must be chosen before its server starts. A number
    # is this run's once it holds the number's lock, which every run of
    # this case takes the same way and keeps until it ends, and no server
    # has the number: two runs at once never pick the same one, and servers
    # that pick their own (on_xvfb.sh) count up from 0, far below.
    number=900
    while :; do
      exec {number_lock}>"/tmp/tess-late-display-$number.lock"
      if flock -n "$number_lock"; then
        if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then break; fi
        flock -u "$number_lock"
      fi
      exec {number_lock}>&-
      number=$((number + 1))
      [ "$number" -lt 1000 ] || fail "no free display number from 900 to 999"
    done
    export DISPLAY=":$number"
    start "$programs/tailorix" "$folder/"
    sleep 2
    kill -0 "$pid" 2>/dev/null || fail "tailorix gave up before its display came up"
    Xvfb "$DISPLAY" -nolisten tcp -noreset >/dev/null 2>&1 &
    late_server=$!
    window=$(window_of "Tailorix: company names (CORPNAME.DAT)")
    "$close_window" "$window"
    ended_with 0
    ;;

  *)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
