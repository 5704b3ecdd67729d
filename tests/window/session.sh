# The steps every window test shares, sourced by them: skipping without the tools, a private
# virtual X display, the game started on it with its layout file, finding its window, and
# waiting on what the game says (its log in $work/log, its layout in $work/layout.json) before
# pressing what the layout shows. Each test names itself in $test_name and keeps its files in
# $work.

# The longest wait for any one step, in seconds of real time: generous, for loaded machines
# and sanitizer builds.
step_limit=90

# Makes the test's private folder $work and, on exit, stops the game and the display and
# removes it; a test may define keep_files to save what it wants first.
make_work() {
  work=$(mktemp -d)
  xvfb_pid=
  game_pid=
  trap cleanup EXIT
}
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2> /dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null
  wait 2> /dev/null
  declare -F keep_files > /dev/null && keep_files
  rm -rf "$work"
}

# Exits 77 (skipped) when any of the tools is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" > /dev/null; then
      echo "$test_name: $tool not found; skipped"
      exit 77
    fi
  done
}

# Fails the test with the game's log and its last layout.
fail() {
  echo "$test_name: FAILED: $*"
  echo "--- game log ---"
  cat "$work/log"
  echo "--- last layout ---"
  cat "$work/layout.json" 2> /dev/null
  exit 1
}

# Starts Xvfb on a display of its own (pid in $xvfb_pid) and points the game at it, with the
# silent sound driver. In a sanitizer build, memory errors still stop the game, but leaks are
# left to the unit tests: the X libraries that SDL loads and unloads by itself keep a little
# memory the leak checker cannot put a name to.
start_display() {
  Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  if [[ ! -s $work/display ]]; then
    cat "$work/xvfb.log"
    echo "$test_name: Xvfb did not start"
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$work/display")"
  export SDL_AUDIODRIVER=dummy
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# Starts `$ludo play --dump-layout $work/layout.json OPTIONS...` (global options may be among
# them) with its data in $work/prefs, its log to $work/log and its pid in $game_pid.
start_game() {
  "$ludo" --prefs-dir "$work/prefs" play --dump-layout "$work/layout.json" "$@" \
    > "$work/log" 2>&1 &
  game_pid=$!
}

# The game window's id in $window, or the test fails.
find_window() {
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Race Home$' 2> /dev/null | head -n 1)
    [[ -n $window ]] && return 0
    sleep 0.1
  done
  fail "no game window"
}

alive() { kill -0 "$game_pid" 2> /dev/null || fail "the game ended unexpectedly"; }

# Counts the log's lines equal to LINE.
count() { grep -cxF "$1" "$work/log"; }

# Waits until the log holds LINE N times (N defaults to 1).
wait_for() {
  local line=$1 times=${2:-1} end=$((SECONDS + step_limit))
  while ((SECONDS < end)); do
    (($(count "$line") >= times)) && return 0
    alive
    sleep 0.05
  done
  fail "no '$line' (x$times) in the log"
}

# Presses sent so far; each one makes the game log one "Pressed: ..." line, and the layout
# counts them, so a layout with this count is one from after the last press.
presses=0

# The current layout once it reflects every press sent: the layout file's items one a line
# as "NAME KIND CX CY" (CX, CY: the middle of the item in window coordinates).
read_layout() {
  [[ -s $work/layout.json ]] || return 1
  jq -r --argjson n "$presses" \
    'if .presses == $n then .items[] | "\(.name) \(.kind) \(.x + .w / 2 | floor) \(.y + .h / 2 | floor)" else error("old") end' \
    "$work/layout.json" 2> /dev/null
}

# Waits until the layout shows an item whose line "NAME KIND CX CY" matches the extended
# regular expression PATTERN (a bare name stands for that item) and keeps its items in $items.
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

# Whether the last layout read shows the item NAME.
shows() { grep -qE "^$1 " <<< "$items"; }

# The middle of the item NAME in the last layout read, into mid_x and mid_y.
mid_x=
mid_y=
middle_of() {
  read -r mid_x mid_y < <(awk -v n="$1" '$1 == n { print $3, $4; exit }' <<< "$items")
  [[ -n $mid_x && -n $mid_y ]] || fail "no '$1' in the layout"
}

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

# Waits up to $1 tenths of a second for the game ($game_pid) to quit after being told to, and
# fails the test unless it exits with status 0.
wait_for_quit() {
  local status=
  for _ in $(seq "$1"); do
    if ! kill -0 "$game_pid" 2> /dev/null; then
      wait "$game_pid"
      status=$?
      break
    fi
    sleep 0.1
  done
  [[ -n $status ]] || fail "the game did not quit after Escape and Yes"
  game_pid=
  [[ $status == 0 ]] || fail "the game exited with status $status"
}
