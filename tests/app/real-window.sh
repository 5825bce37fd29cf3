#!/usr/bin/env bash
# Starts the game ($1) on the current display, clicks it, and ends it with SIGTERM. On the way it
# tries the starts that must be refused.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
# A machine without a sound card.
export ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null

# refused REASON COMMAND…: status 1, and one line that gives the reason.
refused() {
  local status=0 said
  said=$("${@:2}" 2>&1) || status=$?
  [[ $status == 1 && $said == *"$1"* && $said != *$'\n'* ]] && return
  echo "expected '$1', got status $status: $said"
  return 1
}

"$game" --data-dir "$scratch/saves" 2>"$scratch/errors" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $pid)

eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 600 && WIDTH == (HEIGHT * 640 + 568) / 1136)) || { echo "the window is ${WIDTH}x$HEIGHT"; exit 1; }
xdotool sleep 1 mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
xdotool windowsize "$window" 500 300 sleep 0.5 click 1

refused "already running" "$game" --data-dir "$scratch/saves"
refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$scratch/other"
mkdir "$scratch/bin"
cp "$game" "$scratch/bin/stray"
refused "assets are not in" "$scratch/bin/stray" --data-dir "$scratch/other"

kill -TERM $pid
wait $pid || { cat "$scratch/errors"; exit 1; }
! grep -E 'ALSA|AL lib' "$scratch/errors"
