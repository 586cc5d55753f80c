#!/usr/bin/env bash
# The game's window under Wine, driven by real mouse clicks and key presses
# through xdotool and read back from screenshots.
# Usage: window_test.sh CASE RUN_FOLDER PROBE [SCREENSHOT]
#   layout            the frame, the title, the background and the controls' places
#   text_colour       the labels' text in the system's colour, or black where that is unreadable
#   classic|giveaway|crosses
#                     a game of that variant to its end: the marks and the outcome
#                     (classic: the window minimized and restored, and SCREENSHOT
#                     gets the window after it)
#   pass              the pass button before a game and after a new one; Esc from the window
#   keys              tab order (the buttons, then the board), Space and Enter, digits held
#                     with Ctrl, Alt or the Windows key and the keypad with Num Lock off
#                     and on, Esc from each focused button
#   keyboard_play     a game of each variant with keys only: digits, the keypad, and the
#                     board's mark moved by the arrows and pressed by Space and Enter
#                     (SCREENSHOT gets the window with the mark)
#   missing_picture   the error box for a picture that cannot be read, closed with Esc, and
#                     a game after it
#   startup_probe     with VELMARO_EXIT_AFTER_FIRST_PAINT=1: the error on stderr, "first frame"
#                     on stdout and the quit, status 1 after an error and 0 without
#   conformance       the window against the rows drawn from the layout table: places, texts,
#                     fonts and their character sets, tab order, colours, the focus after each
#                     press, the error box and the start-up statuses
#   scale_DPI         on a screen of DPI dots per inch (96, 144, 192): the client area, the
#                     controls and their fonts scaled from the layout, also after a move to a
#                     monitor of that density; the board as the pictures drawn for that density
#                     show it, pixel for pixel; each cell's press point scaled lands on its
#                     cell; the board's mark scaled (SCREENSHOT-DPIdpi.png gets the window)
set -uo pipefail
case=$1 run=$2 PROBE=$3 screenshot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
FAILED_SHOT=$PWD/failed-$case.png
source "$here/wine_session.sh"

# The screen's dots per inch; the layout's pixels are device pixels at 96.
dpi=96
[[ "$case" =~ ^scale_([0-9]+)$ ]] && dpi=${BASH_REMATCH[1]}
# A layout pixel's edge on the screen, rounded as the window rounds it.
dev() { echo $((($1 * dpi + 48) / 96)); }
# A place X Y W H of the layout on the screen, each edge rounded on its own.
dev_rect() { local x=$(dev $1) y=$(dev $2); echo $x $y $(($(dev $(($1 + $3))) - x)) $(($(dev $(($2 + $4))) - y)); }
scaled_place() { dev_rect $(place "$1"); }

start_wine
probe places >"$scratch/places"
[ -s "$scratch/places" ] || fail "the probe printed no layout"
read -r -a pictures <<<"$(place pictures)"
read -r cell_w cell_h <<<"$(identify -format '%w %h' "$run/${pictures[1]}")"
# A cell is read inside the board's focus mark, which the window draws over
# the cell it marks.
read -r _ _ mark_w mark_h <<<"$(place mark1)"
inset=$(( ($cell_w - $mark_w) / 2 + 2 ))
inner_w=$((cell_w - 2 * inset)) inner_h=$((cell_h - 2 * inset))
inner_fingerprint() {
  convert "$1" -crop "${inner_w}x$inner_h+$inset+$inset" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
cross=$(inner_fingerprint "$run/${pictures[1]}")
nought=$(inner_fingerprint "$run/${pictures[2]}")
empty=$(inner_fingerprint "$run/${pictures[3]}")
background=$(place background)
read -r -a tab_order <<<"$(place taborder)"
probe conformance >"$scratch/expected"
# The rows' values: row SUBJECT FIELD.
row() { awk -v s="$1" -v f="$2" '$1 == s && $2 == f { $1 = $2 = ""; sub(/^  /, ""); print; exit }' "$scratch/expected"; }
you_win=$(row Label2 says-1) you_lost=$(row Label2 says-2) tie_game=$(row Label2 says-3)

# The board as the screen shows it, cells k = 1..9: X a cross, O a nought,
# . an empty cell or the board's background, which looks the same there, -
# anything else.
board() {
  shot
  local k x y at=() print out=""
  for k in 1 2 3 4 5 6 7 8 9; do
    read -r x y <<<"$(place cell$k)"
    at+=($(($(dev $x) + inset)) $(($(dev $y) + inset)))
  done
  while read -r print; do
    case $print in
      "$cross") out+=X ;;
      "$nought") out+=O ;;
      "$empty") out+=. ;;
      *) out+=- ;;
    esac
  done < <(part_fingerprints "$inner_w" "$inner_h" "${at[@]}")
  echo "$out"
}
board_is() { [ "$(board)" = "$1" ]; }
board_matches() { [[ "$(board)" =~ ^$1$ ]]; }
count() { local s=${1//[^$2]/}; echo ${#s}; }

# Each button at the place PLACE_COMMAND NAME prints: its edge pixels the
# button's, the pixels just outside them the window's light green (in a
# fresh shot).
buttons_at() {
  local b x y w h i j points=() colours
  for b in "${tab_order[@]}"; do
    read -r x y w h <<<"$("$1" "$b")"
    points+=($((x - 1)) $((y + h / 2))  $((x + w)) $((y + h / 2))  $((x + w / 2)) $((y - 1))  $((x + w / 2)) $((y + h)))
    points+=($x $((y + h / 2))  $((x + w - 1)) $((y + h / 2))  $((x + w / 2)) $y  $((x + w / 2)) $((y + h - 1)))
  done
  shot
  mapfile -t colours < <(pixels "${points[@]}")
  for ((i = 0; i < ${#tab_order[@]}; i++)); do
    for j in 0 1 2 3; do
      [ "${colours[i * 8 + j]}" = "$background" ] || fail "${tab_order[i]}: outside edge $j is ${colours[i * 8 + j]}"
      [ "${colours[i * 8 + 4 + j]}" != "$background" ] || fail "${tab_order[i]}: edge $j is the background"
    done
  done
}

focus_is() { [ "$(probe focus)" = "$1" ]; }
key() { xdotool key --clearmodifiers "$@"; }
# Tab until STOP (a button, or Board: the window itself) has the focus.
# Each Tab is pressed only once the one before has moved the focus: a Tab
# still on its way would move it past STOP.
tab_to() {
  local i at
  for ((i = 0; i < 6; i++)); do
    at=$(probe focus)
    [ "$at" = "$1" ] && return 0
    key Tab
    wait_until 20 eval '[ "$(probe focus)" != "$at" ]' || fail "Tab did not move the focus from $at"
  done
  fail "Tab never reached $1: the focus is on $(probe focus)"
}

# How a move is made: the mouse, or keys (move_by_keys).
mover=mouse
mark=5  # the cell the board's mark is on; it starts on the centre
moves_by_keys=0
# Presses cell K with keys, in turn: its digit in reading order from
# whatever has the focus, its key on the numeric keypad (7 8 9 the top
# row), and the board's mark, reached by Tab and moved by the arrows,
# then Space or Enter.
move_by_keys() {
  local k=$1 col=$(( ($1 - 1) / 3 + 1 )) row=$(( ($1 - 1) % 3 + 1 ))
  case $((moves_by_keys++ % 4)) in
    0) key $(( (row - 1) * 3 + col )) ;;
    1) key KP_$(( (3 - row) * 3 + col )) ;;
    *)
      tab_to Board
      local at_col at_row
      while [ "$mark" != "$k" ]; do
        at_col=$(( (mark - 1) / 3 + 1 )) at_row=$(( (mark - 1) % 3 + 1 ))
        if [ $at_col -lt $col ]; then key Right; mark=$((mark + 3))
        elif [ $at_col -gt $col ]; then key Left; mark=$((mark - 3))
        elif [ $at_row -lt $row ]; then key Down; mark=$((mark + 1))
        else key Up; mark=$((mark - 1)); fi
      done
      if [ $((moves_by_keys % 2)) = 0 ]; then key space; else key Return; fi ;;
  esac
}

# In a new classic game, presses KEY... while STOP has the focus: only the
# last key plays, a cross in cell K and the computer's answer. The keys are
# handled in turn, so the last one's cross shows only once all before it
# are done.
only_last_plays() {
  local stop=$1 k=$2 b
  shift 2
  click_control Button1
  wait_until 20 board_is ......... || fail "no new classic game: $(board)"
  tab_to "$stop"
  key "$@"
  wait_until 20 board_matches ".{$((k - 1))}X.*" || fail "from $stop, $* gave $(board), no cross in cell $k"
  b=$(board)
  [ "$(count "$b" X)" = 1 ] && [ "$(count "$b" O)" = 1 ] || fail "from $stop, $* played more than cell $k: $b"
  echo "from $stop, $*: $b"
}

# Whether the marks MARK of BOARD hold a column, a row or a diagonal.
has_line() {
  local b=$1 mark=$2 line
  for line in 123 456 789 147 258 369 159 357; do
    [ "${b:${line:0:1}-1:1}${b:${line:1:1}-1:1}${b:${line:2:1}-1:1}" = "$mark$mark$mark" ] && return 0
  done
  return 1
}

# The marks BOARD has that BEFORE had not, as "cell:mark" words; nothing
# when one of BEFORE's marks is gone.
new_marks() {
  local before=$1 board=$2 k out=""
  for k in 1 2 3 4 5 6 7 8 9; do
    [ "${before:k-1:1}" = "${board:k-1:1}" ] && continue
    [ "${before:k-1:1}" = . ] || { echo "lost:$k"; return; }
    out+=" $k:${board:k-1:1}"
  done
  echo $out
}

# The darkest grey where Label2's text begins, 0 (black) to 255.
label2_darkest() {
  local x y
  read -r x y _ <<<"$(place Label2)"
  shot
  convert "$shot_file" -crop "200x40+$((origin_x + x))+$((origin_y + y))" +repage -colorspace Gray \
    -format '%[fx:round(255*minima)]' info:
}
label2_shown() { [ "$(label2_darkest)" -lt 80 ]; }

# Every control's font in ROWS (the probe's rows) asks for FACE; the fonts
# drawn for them are told.
faces_are() {
  local face=$1 rows=$2 c
  for c in "${tab_order[@]}" Label1 Label2; do
    [ "$(awk -v c="$c" '$1 == c && $2 == "face" { $1 = $2 = ""; sub(/^  /, ""); print }' "$rows")" = "$face" ] ||
      fail "$c's font asks for another face than $face: $(grep "^$c face" "$rows")"
  done
  grep -E '^[A-Za-z0-9]+ drawn ' "$rows"
}

# BOARD with MARK in cell K.
with_mark() { echo "${1:0:$3-1}$2${1:$3}"; }

# The player's next cell on BOARD: in the classic game the first that
# completes a line of crosses, else the first that blocks a line of
# noughts, else the centre; in the giveaway variants the first that
# completes no line of crosses; else the first empty cell.
choose_cell() {
  local variant=$1 board=$2 k
  local empty=$(for k in 1 2 3 4 5 6 7 8 9; do [ "${board:k-1:1}" = . ] && echo $k; done)
  if [ "$variant" = classic ]; then
    for k in $empty; do has_line "$(with_mark "$board" X $k)" X && { echo $k; return; }; done
    for k in $empty; do has_line "$(with_mark "$board" O $k)" O && { echo $k; return; }; done
    [ "${board:4:1}" = . ] && { echo 5; return; }
  else
    for k in $empty; do has_line "$(with_mark "$board" X $k)" X || { echo $k; return; }; done
  fi
  for k in $empty; do echo $k; return; done
  echo 0
}

# Plays VARIANT's game to its end, the player choosing as choose_cell
# does: after each click the cross in that cell and at most one mark of
# the computer's (its nought, or in the crosses giveaway its cross) on an
# empty cell, exactly one while the game goes on; and Label2's outcome as
# the board on the screen says.
play_to_the_end() {
  local variant=$1 button=$2 fresh=$3
  local computer=O
  [ "$variant" = crosses ] && computer=X
  if [ "$mover" = keys ]; then
    tab_to "$button"
    key space
  else
    click_control "$button"
  fi
  wait_until 20 board_is "$fresh" || fail "$variant: a new game shows $(board), not $fresh"
  local before=$fresh after k text expected added moves=0 buttons=(3 2)
  while :; do
    k=$(choose_cell "$variant" "$before")
    [ "$k" -gt 0 ] || fail "$variant: the board is full and Label2 is still empty"
    if [ "$mover" = keys ]; then
      move_by_keys "$k"
    else
      read -r x y <<<"$(place press$k)"
      # Any mouse button moves: the right one first, then the middle one, then the left.
      click "$x" "$y" "${buttons[moves++]:-1}"
    fi
    wait_until 20 board_matches ".{$((k - 1))}X.*" || fail "$variant: no cross in cell $k: $(board)"
    # The computer answers inside the same click, and Label2 takes its text
    # there too: the window paints only once the click's handler is done, so
    # the cross on the screen means the whole turn is, and the board and the
    # label read from now on are the turn's end. The label is asked of the
    # game's own thread, which answers however long it takes; a probe that
    # cannot ask is a failure, not an empty label.
    after=$(board)
    text=$(probe text Label2) || fail "$variant: the probe could not read Label2"
    added=$(new_marks "$before" "$after")
    echo "$variant: cell $k -> $after (new: $added), Label2 \"$text\""
    case " $added " in
      *" $k:X "*) ;;
      *) fail "$variant: the click on cell $k changed the board from $before to $after" ;;
    esac
    added=" ${added/$k:X/} "
    [[ "$added" =~ ^\ *([1-9]:$computer)?\ *$ ]] ||
      fail "$variant: more than the computer's one $computer on empty cells: $before -> $after"
    case $variant in
      classic)
        if has_line "$after" X; then expected=$you_win
        elif has_line "$after" O; then expected=$you_lost
        elif [ "$(count "$after" .)" -eq 0 ]; then expected=$tie_game
        else expected=""; fi ;;
      giveaway)
        if has_line "$after" X; then expected=$you_lost
        elif has_line "$after" O; then expected=$you_win
        elif [ "$(count "$after" .)" -eq 0 ]; then expected=$tie_game
        else expected=""; fi ;;
      crosses)
        # Both sides place crosses: whose cross completed the line decides.
        local mine=$(with_mark "$before" X $k)
        if has_line "$mine" X; then expected=$you_lost
        elif has_line "$after" X; then expected=$you_win
        else expected=""; fi ;;
    esac
    [ "$text" = "$expected" ] || fail "$variant: Label2 says \"$text\" on $after, not \"$expected\""
    [ -n "$text" ] && break
    [[ "$added" =~ [1-9] ]] || fail "$variant: the game goes on and the computer did not answer: $after"
    before=$after
  done
  # The outcome on the screen, in a colour that reads on the light green.
  wait_until 10 label2_shown || fail "$variant: no readable text where Label2 is"
}

case $case in
  layout)
    start_game "$run"
    find_client
    read -r fx fy fw fh <<<"$(place frame)"
    geometry=$(xwininfo -id "$window")
    for want in "Absolute upper-left X: *$fx" "Absolute upper-left Y: *$fy" "Width: *$fw" "Height: *$fh"; do
      grep -Eq "^ *$want\$" <<<"$geometry" || fail "window geometry: no \"$want\" in $geometry"
    done
    [ "$(xdotool getwindowname "$window")" = "$(place caption)" ] || fail "caption $(xdotool getwindowname "$window")"
    focus_is "${tab_order[0]}" || fail "the focus starts on $(probe focus), not ${tab_order[0]}"
    # Each button exactly at its place.
    buttons_at place
    # The board picture whole at its corner, nothing else drawn yet.
    read -r bx by <<<"$(place board)"
    read -r bw bh <<<"$(identify -format '%w %h' "$run/${pictures[0]}")"
    [ "$(part_fingerprints "$bw" "$bh" "$bx" "$by")" = "$(fingerprint "$run/${pictures[0]}")" ] ||
      fail "the board picture is not shown as it is at ($bx, $by)"
    # Behind the credit line the light green, its text dark.
    read -r x y w h <<<"$(place Label1)"
    label=("$shot_file" -crop "${w}x$h+$((origin_x + x))+$((origin_y + y))" +repage)
    most=$(convert "${label[@]}" -depth 8 -format %c histogram:info: | sort -rn | head -n 1)
    [[ "$most" =~ \((${background// /,})\) ]] || fail "Label1's most common colour: $most"
    darkest=$(convert "${label[@]}" -colorspace Gray -format '%[fx:round(255*minima)]' info:)
    [ "$darkest" -lt 80 ] || fail "Label1's text is not dark (darkest grey $darkest)"
    # The empty Label2 shows nothing.
    read -r x y _ <<<"$(place Label2)"
    [ "$(pixels $((x + 2)) $((y + 2)))" = "$background" ] || fail "the empty Label2 shows something"
    ;;

  text_colour)
    # The labels' text takes the system's window-text colour while it reads
    # on the light green, else black: navy is kept, white is not.
    for colour in "0 0 160" "255 255 255"; do
      wine reg add 'HKCU\Control Panel\Colors' /v WindowText /d "$colour" /f >/dev/null 2>&1
      wineserver -w
      start_game "$run"
      find_client
      read -r x y w h <<<"$(place Label1)"
      shot
      # The text's darkest pixel, as "R G B".
      darkest=$(convert "$shot_file" -crop "${w}x$h+$((origin_x + x))+$((origin_y + y))" +repage \
                -depth 8 -format %c histogram:info: |
                sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' |
                awk '{ print $1 + $2 + $3, $0 }' | sort -n | head -n 1 | cut -d' ' -f2-)
      echo "system text colour $colour: the credit line's darkest pixel $darkest"
      read -r r g b <<<"$darkest"
      case $colour in
        "0 0 160") [ "$b" -ge 100 ] && [ "$r" -le 60 ] && [ "$g" -le 60 ] || fail "navy text shown as $darkest" ;;
        *) [ $((r + g + b)) -le 120 ] || fail "white text not replaced by black: $darkest" ;;
      esac
      kill "$game_pid"
      game_status 20
    done
    ;;

  classic)
    start_game "$run"
    find_client
    play_to_the_end classic Button1 .........
    if [ -n "$screenshot" ]; then
      read -r fx fy fw fh <<<"$(place frame)"
      convert "$shot_file" -crop "${fw}x$fh+$fx+$fy" +repage "$screenshot"
    fi
    # Covered and shown again, the window repaints the finished game.
    final=$(board)
    xdotool windowminimize --sync "$window"
    xdotool windowactivate --sync "$window"
    wait_until 20 board_is "$final" || fail "restored, the window shows $(board), not $final"
    ;;
  giveaway)
    start_game "$run"
    find_client
    play_to_the_end giveaway Button2 .........
    ;;
  crosses)
    start_game "$run"
    find_client
    play_to_the_end crosses Button4 .........
    ;;

  pass)
    start_game "$run"
    find_client
    # Before any game the pass button does nothing and stays enabled. Tab,
    # pressed after the click, is handled after it: once the focus has moved
    # on, the click is done.
    click_control Button3
    wait_until 20 focus_is Button3 || fail "the pass button took no focus"
    key Tab
    wait_until 20 focus_is Board || fail "Tab from the pass button gave the focus to $(probe focus)"
    board_is ......... || fail "the pass before a game drew $(board)"
    [ "$(probe enabled Button3)" = 1 ] || fail "the pass before a game disabled the button"
    # After a new game the computer opens, and the button disables itself.
    click_control Button1
    wait_until 20 board_is ......... || fail "no new classic game: $(board)"
    click_control Button3
    wait_until 20 board_matches '\.*O\.*' || fail "the pass put no single nought: $(board)"
    [ "$(probe enabled Button3)" = 0 ] || fail "the pass button is still enabled"
    opened=$(board)
    # The focus left the disabled button for the next stop, the board.
    focus_is Board || fail "the focus is on $(probe focus), not the board"
    # A click of the disabled button gives nothing; the game goes on (once
    # the Tab after it has moved the focus on, the click is done). Esc ends it.
    click_control Button3
    key Tab
    wait_until 20 focus_is "${tab_order[0]}" || fail "Tab gave the focus to $(probe focus), not ${tab_order[0]}"
    board_is "$opened" || fail "the disabled pass button did something: $(board)"
    key Escape
    game_status 20
    status=$game_exit
    [ "$status" = 0 ] || fail "Esc from the window: status $status"
    ;;

  keys)
    start_game "$run"
    find_client
    # Keys go to the window once it has the focus: the first button's.
    wait_until 10 focus_is "${tab_order[0]}" || fail "the game started with the focus on $(probe focus)"
    # Tab walks the buttons in the layout's order, then the board (the window
    # itself), and wraps round; Shift+Tab goes back.
    for b in "${tab_order[@]:1}" Board "${tab_order[0]}"; do
      key Tab
      wait_until 10 focus_is "$b" || fail "Tab gave the focus to $(probe focus), not $b"
    done
    key shift+Tab
    wait_until 10 focus_is Board || fail "Shift+Tab gave the focus to $(probe focus), not the board"
    key shift+Tab
    last=${tab_order[${#tab_order[@]} - 1]}
    wait_until 10 focus_is "$last" || fail "Shift+Tab gave the focus to $(probe focus), not $last"
    # Space presses the focused button: the crosses giveaway (Button4), then its pass (Button3).
    key shift+Tab
    wait_until 10 focus_is Button4 || fail "Shift+Tab did not reach Button4"
    key space
    sleep 1
    key Tab
    wait_until 10 focus_is Button3 || fail "Tab did not reach Button3"
    key space
    wait_until 20 board_matches '\.*X\.*' || fail "Space on Button4 and Button3 gave $(board)"
    # The pass, disabled, handed the focus on to the next stop, the board:
    # a second Enter plays its marked cell, and the computer's opening stays.
    wait_until 10 focus_is Board || fail "the pass left the focus on $(probe focus)"
    opened=$(board)
    key Return
    wait_until 20 eval '[ "$(board)" != "$opened" ] || [ "${opened:4:1}" = X ]' || fail "Enter on the board gave $(board)"
    now=$(board)
    for ((k = 0; k < 9; k++)); do
      [ "${opened:k:1}" != X ] || [ "${now:k:1}" = X ] || fail "the computer's opening is gone: $opened, then $now"
    done
    # Tab on to Button1; Enter presses the focused button: a new classic game.
    key Tab
    wait_until 10 focus_is "${tab_order[0]}" || fail "Tab from the board went to $(probe focus)"
    key Return
    wait_until 20 board_is ......... || fail "Enter on Button1 gave $(board)"
    # A digit held with Ctrl, Alt or the Windows key is the system's, no
    # move, from a button and from the board; with Num Lock off (as the
    # screen starts) the keypad's keys are Home, the arrows, End and the
    # rest, no moves either; with it on, they are its digits again.
    only_last_plays Button1 5 ctrl+1 alt+2 super+3 5
    only_last_plays Board 1 ctrl+4 alt+5 super+6 1
    only_last_plays Button2 9 KP_Home KP_Up KP_Prior KP_Left KP_Begin KP_Right KP_End KP_Down KP_Next 9
    only_last_plays Board 1 Num_Lock ctrl+KP_3 alt+KP_6 super+KP_9 KP_7
    # Esc ends the program at once from each focused button.
    kill "$game_pid" 2>/dev/null
    game_status 20
    for ((i = 0; i < ${#tab_order[@]}; i++)); do
      start_game "$run"
      find_client
      wait_until 10 focus_is "${tab_order[0]}" || fail "the game started with the focus on $(probe focus)"
      for ((t = 1; t <= i; t++)); do
        key Tab
        wait_until 10 focus_is "${tab_order[t]}" || fail "no focus on ${tab_order[t]} but on $(probe focus)"
      done
      key Escape
      game_status 20
      status=$game_exit
      [ "$status" = 0 ] || fail "Esc from ${tab_order[i]}: status $status"
      echo "Esc from ${tab_order[i]}: status 0"
    done
    ;;

  keyboard_play)
    start_game "$run"
    find_client
    wait_until 10 focus_is "${tab_order[0]}" || fail "the game started with the focus on $(probe focus)"
    mover=keys
    play_to_the_end classic Button1 .........
    play_to_the_end giveaway Button2 .........
    play_to_the_end crosses Button4 .........
    # The mark: a frame just inside the marked cell's picture while the board
    # has the focus, and none once the focus is elsewhere.
    tab_to Board
    read -r x y w h <<<"$(place mark$mark)"
    edge() { shot; pixels "$x" $((y + h / 2)) $((x + w - 1)) $((y + h / 2)) "$x" $((y + h - 1)); }
    wait_until 10 eval '[ "$(edge | sort -u)" = "0 0 0" ]' || fail "no mark on cell $mark: $(edge | tr '\n' ,)"
    if [ -n "$screenshot" ]; then
      read -r fx fy fw fh <<<"$(place frame)"
      convert "$shot_file" -crop "${fw}x$fh+$fx+$fy" +repage "${screenshot%.png}-keys.png"
    fi
    key Tab
    wait_until 10 focus_is "${tab_order[0]}" || fail "Tab from the board went to $(probe focus)"
    wait_until 10 eval '[ "$(edge | sort -u)" != "0 0 0" ]' || fail "the mark stays with the focus elsewhere"
    ;;

  missing_picture)
    folder=$scratch/game
    mkdir "$folder"
    cp "$run/velmaro.exe" "$run/${pictures[0]}" "$run/${pictures[1]}" "$run/${pictures[3]}" "$folder/"
    start_game "$folder" "$(place title)"
    message=$(probe box "$(place title)")
    echo "the box says: $message"
    [[ "$message" == *"${pictures[2]}"* ]] || fail "the box does not name ${pictures[2]}: $message"
    # The error icon: a red disc.
    import -window "$(visible_window "$(place title)")" "$scratch/box.png"
    red=$(convert "$scratch/box.png" -fx 'r > 0.6 && g < 0.3 && b < 0.3' -format '%[fx:round(mean*w*h)]' info:)
    echo "red pixels in the box: $red"
    [ "$red" -gt 100 ] || fail "the box shows no error icon ($red red pixels)"
    ! window_shown "$(place caption)" || fail "the window is shown before its start-up ended"
    xdotool windowactivate --sync "$(visible_window "$(place title)")"
    # Keys inside the box are the box's: a digit does nothing, Esc closes it
    # and the game goes on.
    key 5 Escape
    wait_until 60 window_shown "$(place caption)" || fail "no window after the box"
    find_client
    # The pictures after the missing one were not read either: the cells stay
    # undrawn, the player's crosses show.
    click_control Button1
    sleep 1
    read -r x y <<<"$(place press5)"
    click "$x" "$y"
    wait_until 20 board_is ....X.... || fail "the cross was not drawn: $(board)"
    ;;

  startup_probe)
    folder=$scratch/game
    mkdir "$folder"
    cp "$run/velmaro.exe" "$run/${pictures[0]}" "$run/${pictures[1]}" "$run/${pictures[3]}" "$folder/"
    for missing in "${pictures[2]}" ""; do
      [ -n "$missing" ] || cp "$run/${pictures[2]}" "$folder/"
      status=0
      (cd "$folder" && VELMARO_EXIT_AFTER_FIRST_PAINT=1 timeout 60 wine velmaro.exe) \
        >"$scratch/out" 2>"$scratch/err" || status=$?
      echo "missing \"$missing\": status $status, stdout $(od -c "$scratch/out" | head -n 2), stderr $(cat "$scratch/err")"
      [ "$(cat "$scratch/out")" = "first frame" ] && [ "$(wc -c <"$scratch/out")" -eq 12 ] ||
        fail "stdout is not the one line \"first frame\""
      if [ -n "$missing" ]; then
        [ "$status" = 1 ] || fail "status $status after the error"
        grep -q "^Cannot load the picture \"$missing\"" "$scratch/err" || fail "no error line on stderr"
      else
        [ "$status" = 0 ] || fail "status $status without an error"
        ! grep -q "Cannot load" "$scratch/err" || fail "an error line without an error"
      fi
    done
    ;;

  conformance)
    (cd "$run" && probe rows) >"$scratch/actual"
    start_game "$run"
    find_client
    {
      shot
      echo "Form1 background $(pixels 3 3)"
      # Label1's text colour (its darkest pixel) and the colour behind it (its commonest).
      read -r x y w h <<<"$(place Label1)"
      convert "$shot_file" -crop "${w}x$h+$((origin_x + x))+$((origin_y + y))" +repage -depth 8 \
        -format %c histogram:info: | sed -n 's/^ *\([0-9]*\):.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3 \4/p' \
        >"$scratch/label1"
      echo "Label1 colour $(awk '{ print $2 + $3 + $4, $2, $3, $4 }' "$scratch/label1" | sort -n | head -n 1 | cut -d' ' -f2-)"
      echo "Label1 background $(sort -rn "$scratch/label1" | head -n 1 | cut -d' ' -f2-)"
      echo "Form1 focus $(probe focus)"
      # The buttons pressed in tab order: the three new games, then the pass in the last.
      for b in "${tab_order[@]}"; do
        click_control "$b"
        wait_until 5 focus_is "$(row "$b" focus-after)"
        echo "$b focus-after $(probe focus)"
      done
    } >>"$scratch/actual"
    kill "$game_pid"
    game_status 20
    missing=$(sed -n 's/^box message .*"\(.*\)"$/\1/p' "$scratch/expected")
    folder=$scratch/game
    mkdir "$folder"
    cp "$run"/tic*.bmp "$folder/"
    rm "$folder/$missing"
    (cd "$folder" && exec wine "$run/velmaro.exe") >/dev/null 2>&1 &
    game_pid=$!
    wait_until 60 probe box-rows >/dev/null || fail "no box for the missing $missing"
    probe box-rows >>"$scratch/actual"
    kill "$game_pid"
    game_status 20
    "$here/../conformance/startup_rows.sh" "$run" "$missing" wine "$run/velmaro.exe" >>"$scratch/actual"
    # The outcomes' texts are read in the games each variant's case plays.
    cat "$scratch/actual"
    "$here/../conformance/compare_rows.sh" "$scratch/expected" "$scratch/actual" says-1 says-2 says-3 face drawn ||
      fail "the window differs from the layout table"
    # Each font asks for the layout's face; what Wine draws for it is told.
    faces_are "$(probe faces | head -n 1)" "$scratch/actual"
    ;;

  scale_*)
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
    # Each picture as the window must show it: at a whole factor the file
    # drawn for it (tic3@2x.bmp), between them as the kit scales it.
    shown=()
    for picture in "${pictures[@]}"; do
      case $dpi in
        96) shown+=("$run/$picture") ;;
        192) shown+=("$run/${picture%.bmp}@2x.bmp") ;;
        *)
          (cd "$run" && wine "$PROBE" scaled-picture "$(awk -v d=$dpi 'BEGIN { print d / 96 }')" "$picture") \
            >"$scratch/$picture.ppm" 2>/dev/null
          shown+=("$scratch/$picture.ppm") ;;
      esac
    done
    read -r cell_w cell_h <<<"$(identify -format '%w %h' "${shown[1]}")"
    [ "$cell_w" = "$(($(dev $(identify -format %w "$run/${pictures[1]}"))))" ] ||
      fail "a cell's picture at $dpi dpi is $cell_w pixels wide"
    inset=$(($(dev $inset) + 1))
    inner_w=$((cell_w - 2 * inset)) inner_h=$((cell_h - 2 * inset))
    cross=$(inner_fingerprint "${shown[1]}")
    nought=$(inner_fingerprint "${shown[2]}")
    empty=$(inner_fingerprint "${shown[3]}")

    # Told of a monitor of this density, the window takes the frame it is
    # given and scales its controls and their fonts.
    (cd "$run" && probe rows-at "$dpi") >"$scratch/rows"
    rows_row() { awk -v s="$1" -v f="$2" '$1 == s && $2 == f { $1 = $2 = ""; sub(/^  /, ""); print; exit }' "$scratch/rows"; }
    for c in "${tab_order[@]}" Label1; do
      want=$(dev_rect $(place "$c"))
      [ "$(rows_row "$c" place)" = "$want" ] || fail "$c at $dpi dpi: place $(rows_row "$c" place), not $want"
      read -r pixels style <<<"$(row "$c" font)"
      want="$(dev "$pixels") $style"
      [ "$(rows_row "$c" font)" = "$want" ] || fail "$c at $dpi dpi: font $(rows_row "$c" font), not $want"
    done
    read -r x y _ <<<"$(place Label2)"
    [ "$(rows_row Label2 place)" = "$(dev $x) $(dev $y) fits" ] || fail "Label2 at $dpi dpi: $(rows_row Label2 place)"
    [ "$(rows_row Form1 frame)" = "100 100 700 1000" ] || fail "the frame suggested is not taken: $(rows_row Form1 frame)"
    echo "told of $dpi dpi: $(grep -E 'Button1 (place|font)|Form1' "$scratch/rows" | tr '\n' ';')"
    faces_are "$(probe faces | sed -n "$([ "$dpi" = 96 ] && echo 1 || echo 2)p")" "$scratch/rows"

    start_game "$run"
    find_client
    # At 96 dpi the frame is the layout's; on a denser screen the client
    # area is the one that gives at 96 dpi, scaled, so that the window shows
    # the same part of the layout (the band below the credit line with it).
    # The window is wholly on the screen.
    read -r _ cw ch <<<"$(probe client)"
    read -r _ cw96 ch96 <<<"$(probe client-at-96)"
    read -r fx fy fw fh <<<"$(place frame)"
    read -r _ ly _ lh <<<"$(place Label1)"
    echo "client area at $dpi dpi: $cw x $ch, $((ch - $(dev $((ly + lh))))) pixels of it below the credit line"
    [ "$cw $ch" = "$(dev "$cw96") $(dev "$ch96")" ] ||
      fail "the client area at $dpi dpi is $cw x $ch, not the $cw96 x $ch96 of 96 dpi scaled"
    if [ "$dpi" = 96 ]; then
      for want in "Absolute upper-left X: *$fx" "Absolute upper-left Y: *$fy" "Width: *$fw" "Height: *$fh"; do
        xwininfo -id "$window" | grep -Eq "^ *$want\$" || fail "window geometry at 96 dpi: no \"$want\""
      done
    fi
    read -r sw sh <<<"$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')"
    geometry=$(xwininfo -id "$window")
    wx=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry") wy=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
    ww=$(sed -n 's/^ *Width: *//p' <<<"$geometry") wh=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
    [ "$wx" -ge 0 ] && [ "$wy" -ge 0 ] && [ $((wx + ww)) -le "$sw" ] && [ $((wy + wh)) -le "$sh" ] ||
      fail "the window ($ww x $wh at $wx, $wy) is not wholly on the $sw x $sh screen"
    # Each button at its scaled place.
    buttons_at scaled_place
    # The board picture pixel for pixel at its scaled corner.
    read -r bx by <<<"$(place board)"
    read -r bw bh <<<"$(identify -format '%w %h' "${shown[0]}")"
    [ "$(part_fingerprints "$bw" "$bh" "$(dev $bx)" "$(dev $by)")" = "$(fingerprint "${shown[0]}")" ] ||
      fail "the board at $dpi dpi is not its picture for that density ($bw x $bh at $(dev $bx), $(dev $by))"
    # A click at each cell's press point, scaled, is a press of that cell:
    # in a new classic game the cross lands there and the computer answers.
    scaled_click() { read -r x y w h <<<"$(dev_rect $(place "$1"))"; click $((x + w / 2)) $((y + h / 2)); }
    for k in 1 2 3 4 5 6 7 8 9; do
      scaled_click Button1
      wait_until 20 board_is ......... || fail "no new game at $dpi dpi: $(board)"
      read -r x y <<<"$(place press$k)"
      click "$(dev $x)" "$(dev $y)"
      wait_until 20 board_matches ".{$((k - 1))}X.*" || fail "the press of cell $k at $dpi dpi gave $(board)"
      b=$(board)
      [ "$(count "$b" X)" = 1 ] && [ "$(count "$b" O)" = 1 ] && [ "$(count "$b" .)" = 7 ] ||
        fail "the press of cell $k at $dpi dpi gave $b, then $(board)"
      echo "cell $k pressed at $dpi dpi: $b"
    done
    # The board's mark at its scaled place while the board has the focus.
    tab_to Board
    read -r x y w h <<<"$(dev_rect $(place mark5))"
    t=$(dev 2)
    edge() { shot; pixels "$x" $((y + h / 2)) $((x + t - 1)) $((y + h / 2)) $((x + w - 1)) $((y + h / 2)) "$x" $((y + h - 1)); }
    wait_until 10 eval '[ "$(edge | sort -u)" = "0 0 0" ]' || fail "no scaled mark on the centre: $(edge | tr '\n' ,)"
    inside=$(pixels $((x + t)) $((y + h / 2)))
    [ "$inside" != "0 0 0" ] || fail "the mark at $dpi dpi is thicker than $t pixels"
    if [ -n "$screenshot" ]; then
      convert "$shot_file" -crop "${ww}x$wh+$wx+$wy" +repage "${screenshot%.png}-${dpi}dpi.png"
    fi
    ;;

  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
