#!/usr/bin/env bash
# A short journey through the real game window with mouse clicks only, at the positions the
# layout file of `ludo play --dump-layout` gives: home, Play, vs Computer, a quick 2-colour
# match, its interstitial closed with its X when one shows, pause with the back button, Yes,
# the leaving interstitial closed alike, then Escape and Yes on home must end the game cleanly.
# Usage: journey.sh LUDO. Needs Xvfb, xdotool and jq; exits 77 (skipped) without them.
set -uo pipefail

ludo=${1:?usage: journey.sh LUDO}
test_name=journey
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_tools Xvfb xdotool jq

make_work

# Closes the interstitial if the layout shows one.
close_advert() {
  if shows AdvertClose; then press AdvertClose; fi
}

start_display
start_game --seed 5
find_window

wait_for "Scene: HomeScreen"
wait_layout PlayButton
press PlayButton
wait_for "Scene: GameSelection"
wait_layout VsCompButton
press VsCompButton
wait_layout QuickAI2Button
press QuickAI2Button
wait_for "Scene: GamePlay"
# The match opens with an interstitial when one has loaded by then, and waits for the
# person's roll once it is closed (or when there is none).
wait_layout 'AdvertClose|Dice'
close_advert
wait_layout BackButton
press BackButton
wait_for "Paused"
wait_layout YesButton
press YesButton
wait_for "Scene: HomeScreen" 2
wait_layout 'AdvertClose|PlayButton'
close_advert
wait_layout PlayButton
key Escape "Pressed: back key"
wait_layout YesButton
press YesButton

wait_for_quit 100

scenes=$(grep '^Scene: ' "$work/log" | tr '\n' ' ')
expected="Scene: HomeScreen Scene: GameSelection Scene: GamePlay Scene: HomeScreen "
[[ $scenes == "$expected" ]] || fail "scenes were '$scenes', not '$expected'"
# Each of the two interstitials asked for, at the match's start and on the way home, was either
# shown and closed with its X or not ready yet: the network's loads take their own time.
shown=$(count "Pressed: AdvertClose")
not_ready=$(count "Interstitial ad is not ready yet")
((shown + not_ready == 2)) || fail "$shown interstitials closed and $not_ready not ready, not 2 in all"
! grep -qF "content fault" "$work/log" || fail "a content fault was logged"
echo "journey: passed, $shown of 2 interstitials shown"
