#!/usr/bin/env bash
# A short journey through the real game window with mouse clicks only: home, Play, vs Computer,
# a quick 2-colour match, its interstitial closed with its X, pause with the back button, Yes,
# the leaving interstitial closed, then Escape and Yes on home must end the game cleanly.
# Usage: journey.sh LUDO. Needs Xvfb and xdotool; exits 77 (skipped) without them.
set -uo pipefail

ludo=${1:?usage: journey.sh LUDO}
test_name=journey
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools Xvfb xdotool

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2> /dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "journey: FAILED: $*"
  echo "--- game log ---"
  cat "$work/log"
  exit 1
}

# The window opens at a portrait size that fits the screen; its frame of 16 x 25 world units
# is fitted to the window's size, read once the window is up.
start_display

"$ludo" --seed 5 --prefs-dir "$work/prefs" play > "$work/log" 2>&1 &
game_pid=$!

# Waits until the log holds LINE N times (N defaults to 1), at most 15 seconds.
wait_for() {
  local line=$1 count=${2:-1}
  for _ in $(seq 150); do
    (($(grep -cxF "$line" "$work/log") >= count)) && return 0
    kill -0 "$game_pid" 2> /dev/null || fail "the game ended while waiting for '$line'"
    sleep 0.1
  done
  fail "no '$line' (x$count) in the log"
}

find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH > 0 && HEIGHT > 0)) || fail "no size for the game window"

# Clicks a point given in world units: the frame fits the window's width or its height,
# whichever is relatively smaller, centred on the window.
click_at() {
  local x y
  read -r x y < <(awk -v x="$1" -v y="$2" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    k = w / 16 < h / 25 ? w / 16 : h / 25
    printf "%d %d\n", w / 2 + x * k, h / 2 - y * k }')
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.8
}
# The middle of the interstitial's X, at the card's top right, as the advert draws it.
close_interstitial() {
  local x y
  read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w < h ? w : h; m = int(0.05 * s + 0.5)
    side = int((0.12 * s < 44 ? 44 : (0.12 * s > 160 ? 160 : 0.12 * s)) + 0.5); inset = int(side / 4)
    printf "%d %d\n", w - m - inset - side / 2, m + inset + side / 2 }')
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.8
}

wait_for "Scene: HomeScreen"
# Time for the first interstitial to load.
sleep 2
click_at 0 5.6 # Play
wait_for "Scene: GameSelection"
sleep 0.5
click_at 0 4.0   # vs Computer
click_at 0 -3.15 # Quick, 2 colours
wait_for "Scene: GamePlay"
sleep 0.5
close_interstitial
# Time for the next interstitial to load.
sleep 1.5
click_at -5.8 11.5 # the back button: pause
click_at -2.6 0.4  # Yes
wait_for "Scene: HomeScreen" 2
sleep 0.5
close_interstitial
xdotool key --window "$window" Escape
sleep 0.8
click_at -2.5 -1.3 # Yes: quit

wait_for_quit 100

scenes=$(grep '^Scene: ' "$work/log" | tr '\n' ' ')
expected="Scene: HomeScreen Scene: GameSelection Scene: GamePlay Scene: HomeScreen "
[[ $scenes == "$expected" ]] || fail "scenes were '$scenes', not '$expected'"
# Each interstitial was ready when asked for, so each was shown and had to be closed.
! grep -qF "Interstitial ad is not ready yet" "$work/log" || fail "an interstitial was not shown"
! grep -qF "content fault" "$work/log" || fail "a content fault was logged"
echo "journey: passed"
