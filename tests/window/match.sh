#!/usr/bin/env bash
# A whole quick match against the computer in the real game window, played with pointer clicks
# and keys at positions read from the layout file that `ludo play --dump-layout` keeps: home,
# Play, vs Computer, Quick 2 colours, the advert closed, a pause by the back button and one by
# Escape, every turn of the person to the victory panel, Home, a new window size, then Escape
# and Yes to quit.
# What the window shows is checked through the game's log ("Pressed: ...", "Scene: ...",
# "Paused") and the layout; a screenshot is saved at each step, kept in $LUDO_WINDOW_SHOTS with
# the game's log when set. Usage: match.sh LUDO. Needs Xvfb, xdotool and jq; exits 77 (skipped) without them.
set -uo pipefail

ludo=${1:?usage: match.sh LUDO}
test_name=match
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools Xvfb xdotool jq

# The game's clock runs this many times as fast as real time: the match takes minutes, not
# the twenty or so it would at the pace a person sees.
speed=50
seed=11

make_work
shots=${LUDO_WINDOW_SHOTS:-$work/shots}
mkdir -p "$shots"
# The game's log goes with kept screenshots.
keep_files() {
  [[ -n ${LUDO_WINDOW_SHOTS:-} && -f $work/log ]] && cp "$work/log" "$shots/game.log"
}

start_display

start_game --seed "$seed" --speed "$speed"

# Screenshots need ImageMagick's import; without it the match is still played and checked.
shot_count=0
shoot() {
  shot_count=$((shot_count + 1))
  command -v import > /dev/null || return 0
  import -window "$window" "$(printf '%s/%02d-%s.png' "$shots" "$shot_count" "$1")" 2> /dev/null ||
    echo "match: no screenshot for step $1"
}

find_window

started=$SECONDS
wait_for "Scene: HomeScreen"
# The interstitial loads in the background: the match opens with it once it is ready.
wait_layout PlayButton
shoot home
press PlayButton
wait_for "Scene: GameSelection"
wait_layout VsCompButton
shoot game-selection
press VsCompButton
wait_layout QuickAI2Button
shoot vs-computer
press QuickAI2Button
wait_for "Scene: GamePlay"
wait_layout 'AdvertClose|Dice'
if shows AdvertClose; then
  shoot match-advert
  press AdvertClose
fi

# The person's turns: the dice, then a piece whenever a choice is offered. Turns alternate
# between clicks and keys (Space rolls, 1 to 4 choose a piece); the pauses come on the
# person's 4th turn (the back button, then No) and 8th (Escape, then Escape again).
turn=0
while true; do
  wait_layout '^[^ ]+ (dice|piece|advert) |^HomeButton |^ReviewCardClose '
  if shows HomeButton || shows ReviewCardClose; then break; fi
  if shows AdvertClose; then
    press AdvertClose
    continue
  fi
  if shows Dice; then
    turn=$((turn + 1))
    if ((turn == 4)); then
      wait_layout BackButton
      press BackButton
      wait_for "Paused" 1
      wait_layout NoButton
      shoot pause-by-button
      press NoButton
      wait_for "Resumed" 1
      wait_layout Dice
    elif ((turn == 8)); then
      key Escape "Pressed: back key"
      wait_for "Paused" 2
      wait_layout NoButton
      shoot pause-by-escape
      key Escape "Pressed: back key"
      wait_for "Resumed" 2
      wait_layout Dice
    fi
    ((turn == 1 || turn % 10 == 0)) && shoot "turn-$turn"
    if ((turn % 2 == 0)); then key space "Pressed: Dice"; else press Dice; fi
    continue
  fi
  # A choice of pieces, on a turn played by keys the first in on-screen order (key 1), on one
  # played by clicks the last.
  piece=$(awk '$2 == "piece" { print $1 }' <<< "$items" | head -n 1)
  if ((turn % 2 == 0)); then
    key 1 "Pressed: $piece"
  else
    piece=$(awk '$2 == "piece" { print $1 }' <<< "$items" | tail -n 1)
    press "$piece"
  fi
done
# A person who finishes first is asked for a review: the test store's card comes over the
# victory panel, and its X closes it.
if grep -E ' Team Wins!!$' "$work/log" | head -n 1 | grep -q '^Blue '; then
  wait_for "Store review: rating dialog shown"
  wait_layout ReviewCardClose
  shoot review
  press ReviewCardClose
  wait_layout HomeButton
fi
wait_layout ReplayButton
shoot victory
grep -qE '^[A-Za-z]+ Team Wins!!$' "$work/log" || fail "no winner in the log"
echo "match: $(grep -E ' Team Wins!!$' "$work/log" | head -n 1) after $turn turns of the person"

press HomeButton
wait_for "Scene: HomeScreen" 2
wait_layout 'AdvertClose|PlayButton'
if shows AdvertClose; then
  shoot home-advert
  press AdvertClose
  wait_layout PlayButton
fi
shoot home-again
# A new window size moves everything: the layout follows it before the last presses.
xdotool windowsize "$window" 520 640
end=$((SECONDS + step_limit))
until jq -e '.window.w == 520 and .window.h == 640' "$work/layout.json" > /dev/null 2>&1; do
  ((SECONDS < end)) || fail "the layout never showed the window at 520 x 640"
  alive
  sleep 0.05
done
wait_layout PlayButton
shoot home-resized
key Escape "Pressed: back key"
wait_layout YesButton
shoot quit
press YesButton

wait_for_quit 300

scenes=$(grep '^Scene: ' "$work/log" | tr '\n' ' ')
expected="Scene: HomeScreen Scene: GameSelection Scene: GamePlay Scene: HomeScreen "
[[ $scenes == "$expected" ]] || fail "scenes were '$scenes', not '$expected'"
(($(count "Paused") == 2 && $(count "Resumed") == 2)) || fail "not paused and resumed twice"
! grep -qF "content fault" "$work/log" || fail "a content fault was logged"
echo "match: passed in $((SECONDS - started)) s, $presses presses, $shot_count screenshots"
