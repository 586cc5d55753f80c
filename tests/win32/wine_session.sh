# What the tests under Wine share, sourced by each: a Wine prefix of the
# test's own in a temporary folder, copied from the build's template, and
# the game's window driven with xdotool and read back from screenshots. The
# tests run inside tests/x11/with_openbox.sh: an Xvfb screen with the
# openbox window manager, so that focus and activation behave as on a
# desktop. On exit the game and
# that prefix's wineserver are stopped, and the folder is removed.
#
# Before sourcing, set PROBE to window_probe.exe, and FAILED_SHOT to where
# a failing test leaves the screen as it was.

source "$(dirname "${BASH_SOURCE[0]}")/../../cmake/wine_settings.sh"
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
game_pid=""

stop_wine() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap stop_wine EXIT

fail() {
  echo "FAIL: $*"
  [ -n "${FAILED_SHOT:-}" ] && import -window root "$FAILED_SHOT" 2>/dev/null
  exit 1
}

# Runs COMMAND... until it succeeds, for up to SECONDS.
wait_until() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.2
  done
}

# Makes the test's prefix: a copy of the build's template, which the build's
# run-under-wine (VELMARO_RUN_UNDER_WINE names it) makes once.
start_wine() {
  [ -n "${DISPLAY:-}" ] || fail "no X display: run inside with_openbox.sh"
  [ -n "${VELMARO_RUN_UNDER_WINE:-}" ] || fail "VELMARO_RUN_UNDER_WINE names no build's run-under-wine"
  local template
  template=$("$VELMARO_RUN_UNDER_WINE" --template) || fail "no Wine prefix template"
  cp -a "$template" "$WINEPREFIX" || fail "the Wine prefix could not be copied"
}

probe() { wine "$PROBE" "$@" 2>/dev/null | tr -d '\r'; }

# The layout as the game was built with it: place NAME prints its numbers.
place() { awk -v n="$1" '$1 == n { $1 = ""; sub(/^ /, ""); print; exit }' "$scratch/places"; }

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(visible_window "$1")" ]; }

# Starts the game in FOLDER and waits for its window (and no box) or, with
# a second argument, for the window named so. What Wine says of the game
# (as WINEDEBUG asks) goes to the file game_log names, if set.
start_game() {
  local folder=$1 first=${2:-$(place caption)}
  # A window of that name still shown is a game's before this one, going:
  # the X server drops a program's windows a moment after it has ended.
  wait_until 20 eval '! window_shown "$first"' || fail "a window \"$first\" is still shown before the game starts"
  (cd "$folder" && exec wine velmaro.exe) >/dev/null 2>"${game_log:-/dev/null}" &
  game_pid=$!
  wait_until 60 window_shown "$first" || fail "no window \"$first\" after a minute"
}

# The window's place and size as the screen shows it, and as Wine has it.
screen_frame() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || return 1
  (eval "$geometry" && echo "frame $X $Y $WIDTH $HEIGHT")
}
frame_agrees() { [ "$(probe frame)" = "$(screen_frame)" ]; }

# After the game's window is up: where its client area is on the screen.
# Only once Wine has the window where the screen shows it: as openbox frames
# a new window, Wine can take the frame's place before openbox has moved it
# (and then has the window at 0 0 for good), and reads presses and places
# the client area by that. The window is then moved where it is seen, which
# tells Wine its place again.
find_client() {
  window=$(visible_window "$(place caption)")
  xdotool windowactivate --sync "$window" 2>/dev/null
  if ! wait_until 5 frame_agrees; then
    echo "Wine had the window at $(probe frame), the screen at $(screen_frame): moved there"
    probe move $(screen_frame | cut -d' ' -f2-3)
    wait_until 10 frame_agrees || fail "Wine has the window at $(probe frame), the screen at $(screen_frame)"
  fi
  read -r _ origin_x origin_y <<<"$(probe origin)"
  [ -n "$origin_y" ] || fail "the probe found no game window"
}

# Presses mouse button BUTTON (1 the left, unless told) at client pixel (X, Y).
click() {
  local x=$((origin_x + $1)) y=$((origin_y + $2))
  # A move that leaves the pointer where it is would wait for a motion that never comes.
  [ "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" = "X=$x Y=$y " ] || xdotool mousemove --sync $x $y
  xdotool click "${3:-1}"
}

click_control() {
  local x y w h
  read -r x y w h <<<"$(place "$1")"
  click $((x + w / 2)) $((y + h / 2))
}

# Waits up to SECONDS for the game to end, and sets game_exit to its status
# ("still running" when it has not ended). Called in this shell, never in a
# $(...): only the shell that started the game can wait for it.
game_status() {
  local end=$((SECONDS + $1))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ "$SECONDS" -ge "$end" ] && { game_exit="still running"; return; }
    sleep 0.2
  done
  game_exit=0
  wait "$game_pid" || game_exit=$?
  game_pid=""
}

# The screen as it is now, as the X server dumps it: the tests take and read
# hundreds of shots, and packing and unpacking them took most of their time.
shot_file=$scratch/shot.xwd
shot() { xwd -root -silent >"$shot_file"; }

# The colours of client pixels X1 Y1 X2 Y2 ... in the last shot, one
# "R G B" a line.
pixels() {
  local format=""
  while [ $# -ge 2 ]; do
    local at="p{$((origin_x + $1)),$((origin_y + $2))}"
    format+="%[fx:round(255*$at.r)] %[fx:round(255*$at.g)] %[fx:round(255*$at.b)]\n"
    shift 2
  done
  convert "$shot_file" -format "$format" info:
}

# A fingerprint of the pixels of a picture, or of parts WxH at X1 Y1, X2 Y2,
# ... of the last shot given in client pixels (one a line, the shot read
# once for all of them).
fingerprint() { convert "$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
part_fingerprints() {
  local w=$1 h=$2 crops=() parts=()
  shift 2
  while [ $# -ge 2 ]; do
    parts+=("$scratch/part${#parts[@]}")
    crops+=("(" -clone 0 -crop "${w}x$h+$((origin_x + $1))+$((origin_y + $2))" +repage -depth 8
            -write "rgb:${parts[-1]}" +delete ")")
    shift 2
  done
  convert "$shot_file" "${crops[@]}" null:
  md5sum "${parts[@]}" | cut -d' ' -f1
}
