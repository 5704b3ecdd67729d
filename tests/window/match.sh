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
# The longest wait for any one step, in seconds of real time: generous, for loaded machines
# and sanitizer builds.
step_limit=90

work=$(mktemp -d)
shots=${LUDO_WINDOW_SHOTS:-$work/shots}
mkdir -p "$shots"
layout=$work/layout.json
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2> /dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null
  wait 2> /dev/null
  # The game's log goes with kept screenshots.
  [[ -n ${LUDO_WINDOW_SHOTS:-} && -f $work/log ]] && cp "$work/log" "$shots/game.log"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "match: FAILED: $*"
  echo "--- game log ---"
  cat "$work/log"
  echo "--- last layout ---"
  cat "$layout" 2> /dev/null
  exit 1
}

start_display

"$ludo" --seed "$seed" --prefs-dir "$work/prefs" play --dump-layout "$layout" --speed "$speed" \
  > "$work/log" 2>&1 &
game_pid=$!

# Screenshots need ImageMagick's import; without it the match is still played and checked.
shot_count=0
shoot() {
  shot_count=$((shot_count + 1))
  command -v import > /dev/null || return 0
  import -window "$window" "$(printf '%s/%02d-%s.png' "$shots" "$shot_count" "$1")" 2> /dev/null ||
    echo "match: no screenshot for step $1"
}

alive() { kill -0 "$game_pid" 2> /dev/null || fail "the game ended unexpectedly"; }

# Waits until the log holds LINE N times (N defaults to 1).
wait_for() {
  local line=$1 count=${2:-1} end=$((SECONDS + step_limit))
  while ((SECONDS < end)); do
    (($(grep -cxF "$line" "$work/log") >= count)) && return 0
    alive
    sleep 0.05
  done
  fail "no '$line' (x$count) in the log"
}

# Presses sent so far; each one makes the game log one "Pressed: ..." line, and the layout
# counts them, so a layout with this count is one from after the last press.
presses=0

# The current layout once it reflects every press sent: the layout file's items one a line
# as "NAME KIND CX CY" (CX, CY: the middle of the item in window coordinates).
read_layout() {
  [[ -s $layout ]] || return 1
  jq -r --argjson n "$presses" \
    'if .presses == $n then .items[] | "\(.name) \(.kind) \(.x + .w / 2 | floor) \(.y + .h / 2 | floor)" else error("old") end' \
    "$layout" 2> /dev/null
}

# Waits until the layout shows an item whose line "NAME KIND CX CY" matches the extended
# regular expression PATTERN (a bare name stands for that item) and keeps its items.
items=
wait_layout() {
  local pattern=$1 end=$((SECONDS + step_limit))
  [[ $pattern == *' '* || $pattern == *'^'* ]] || pattern="^($pattern) "
  while ((SECONDS < end)); do
    if items=$(read_layout) && grep -qE "$pattern" <<< "$items"; then return 0; fi
    alive
    sleep 0.05
  done
  fail "the layout never showed '$pattern' after $presses presses"
}

# The middle of the item NAME in the last read layout, into mid_x and mid_y.
mid_x=
mid_y=
middle_of() {
  read -r mid_x mid_y < <(awk -v n="$1" '$1 == n { print $3, $4; exit }' <<< "$items")
  [[ -n $mid_x && -n $mid_y ]] || fail "no '$1' in the layout"
}

# Counts the log's lines equal to LINE.
count() { grep -cxF "$1" "$work/log"; }

# Presses a key and waits for the game to log LINE once more than before.
key() {
  local before
  before=$(count "$2")
  xdotool key --window "$window" "$1"
  presses=$((presses + 1))
  wait_for "$2" $((before + 1))
}

# Clicks NAME and waits for the log to say so one more time.
press() {
  local before
  before=$(count "Pressed: $1")
  middle_of "$1"
  xdotool mousemove --window "$window" "$mid_x" "$mid_y" click 1
  presses=$((presses + 1))
  wait_for "Pressed: $1" $((before + 1))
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
if [[ -n $(awk '$1 == "AdvertClose"' <<< "$items") ]]; then
  shoot match-advert
  press AdvertClose
fi

# The person's turns: the dice, then a piece whenever a choice is offered. Turns alternate
# between clicks and keys (Space rolls, 1 to 4 choose a piece); the pauses come on the
# person's 4th turn (the back button, then No) and 8th (Escape, then Escape again).
turn=0
while true; do
  wait_layout '^[^ ]+ (dice|piece|advert) |^HomeButton '
  if grep -qE '^HomeButton ' <<< "$items"; then break; fi
  if grep -qE '^AdvertClose ' <<< "$items"; then
    press AdvertClose
    continue
  fi
  if grep -qE '^Dice ' <<< "$items"; then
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
wait_layout ReplayButton
shoot victory
grep -qE '^[A-Za-z]+ Team Wins!!$' "$work/log" || fail "no winner in the log"
echo "match: $(grep -E ' Team Wins!!$' "$work/log" | head -n 1) after $turn turns of the person"

press HomeButton
wait_for "Scene: HomeScreen" 2
wait_layout 'AdvertClose|PlayButton'
if grep -qE '^AdvertClose ' <<< "$items"; then
  shoot home-advert
  press AdvertClose
  wait_layout PlayButton
fi
shoot home-again
# A new window size moves everything: the layout follows it before the last presses.
xdotool windowsize "$window" 520 640
end=$((SECONDS + step_limit))
until jq -e '.window.w == 520 and .window.h == 640' "$layout" > /dev/null 2>&1; do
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
