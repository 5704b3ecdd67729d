# The steps every window test shares, sourced by them: skipping without the tools, a private
# virtual X display for the game, and finding the game's window. Each test names itself in
# $test_name and keeps its files in $work.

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

# The game window's id in $window, or the test fails (its own `fail`).
find_window() {
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Ludo$' 2> /dev/null | head -n 1)
    [[ -n $window ]] && return 0
    sleep 0.1
  done
  fail "no game window"
}

# Waits up to $1 tenths of a second for the game ($game_pid) to quit after being told to, and
# fails the test (its own `fail`) unless it exits with status 0.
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
