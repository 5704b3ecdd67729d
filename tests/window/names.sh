#!/usr/bin/env bash
# A seat's name typed with the keyboard in the real game window: home, Play, Local, "Player
# names", a tap on Red's row, then keys (letters, a space, a digit, Backspace) and Enter; the
# name must reach the stored preferences as typed, and no key of keyboard play may have
# pressed anything meanwhile. Then Done, Escape back to home, and Escape and Yes end the game.
# Usage: names.sh LUDO. Needs Xvfb, xdotool and jq; exits 77 (skipped) without them.
set -uo pipefail

ludo=${1:?usage: names.sh LUDO}
test_name=names
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools Xvfb xdotool jq

make_work

# Waits until the stored preferences hold KEY with VALUE.
wait_for_pref() {
  local end=$((SECONDS + step_limit))
  while ((SECONDS < end)); do
    grep -qxF "$1"$'\t'"$2" "$work/prefs/prefs.txt" 2> /dev/null && return 0
    alive
    sleep 0.05
  done
  fail "the preferences never held $1 = '$2': $(cat "$work/prefs/prefs.txt" 2> /dev/null)"
}

start_display
start_game --seed 5 --no-adverts
find_window

wait_for "Scene: HomeScreen"
wait_layout PlayButton
press PlayButton
wait_for "Scene: GameSelection"
wait_layout LocalButton
press LocalButton
wait_layout NamesButton
press NamesButton
wait_layout RedNameButton
press RedNameButton
pressed_before=$(grep -c '^Pressed: ' "$work/log")
xdotool type --window "$window" --delay 30 'Ann 2x'
xdotool key --window "$window" BackSpace Return
wait_for_pref SeatName.Red 'Ann 2'
pressed=$(grep -c '^Pressed: ' "$work/log")
((pressed == pressed_before)) || fail "typing pressed $((pressed - pressed_before)) things"
press SeatNamesDone
# Back: the sub-panel closes, then home, where it asks whether to quit.
key Escape "Pressed: back key"
key Escape "Pressed: back key"
wait_for "Scene: HomeScreen" 2
wait_layout PlayButton
key Escape "Pressed: back key"
wait_layout YesButton
press YesButton
wait_for_quit 100
! grep -qF "content fault" "$work/log" || fail "a content fault was logged"
echo "names: passed"
