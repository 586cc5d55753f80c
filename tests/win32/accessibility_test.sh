#!/usr/bin/env bash
# The game's window under Wine as a screen reader reads it, from another
# process: the board a table of nine named cells at their pictures' places,
# and the events a reader hears as the game is played.
# Usage: accessibility_test.sh CASE RUN_FOLDER WINDOW_PROBE ACCESSIBILITY_PROBE
#   board    the table, its parent, its nine cells' roles, names and places;
#            the names after a move; at 96 and 192 dpi, a reader's navigation
#            from each cell and the hit test on both sides of each cell's edges;
#            at 192 dpi the cells' places again; over all of it at 96 dpi, no
#            interface a reader let go of unregistered by COM
#   events   the kit's scripted game (window_probe speech), by clicks and digit
#            keys: what the live region said, row by row as the kit says it;
#            the first new game renames no cell, each turn only its cells
#   descriptions  each button's game as its description and its tooltip, in
#            English, and in Russian where the user's interface language is
#   focus    Tab onto the board and arrows: the marked cell focused and
#            selected, answered as the focus and the selection, and a focus
#            event on each cell the mark moves to
set -uo pipefail
case=$1 run=$2 PROBE=$3 reader=$4
here=$(cd "$(dirname "$0")" && pwd)
FAILED_SHOT=$PWD/failed-accessibility-$case.png
source "$here/wine_session.sh"

# The cells' places, k = 1..9, as a player says them.
places=("top left" "middle left" "bottom left" "top middle" "centre" "bottom middle" "top right" "middle right"
        "bottom right")

start_wine
probe places >"$scratch/places"
[ -s "$scratch/places" ] || fail "the probe printed no layout"
read -r -a pictures <<<"$(place pictures)"

# The board as the reader finds it, into $scratch/board.
read_board() { wine "$reader" board 2>/dev/null | tr -d '\r' >"$scratch/board"; }
cell_line() { awk -v k="$1" '$1 == "cell" && $2 == k' "$scratch/board"; }
# The nine cells' contents as the names say them, k = 1..9: X, O, . (empty),
# ? a name that is not the cell's place and a content.
board_says() {
  read_board
  local k out=""
  for k in 1 2 3 4 5 6 7 8 9; do
    case "$(cell_line $k | cut -d' ' -f8-)" in
      "${places[k - 1]}, cross") out+=X ;;
      "${places[k - 1]}, nought") out+=O ;;
      "${places[k - 1]}, empty") out+=. ;;
      *) out+="?" ;;
    esac
  done
  echo "$out"
}
board_says_is() { [ "$(board_says)" = "$1" ]; }
board_says_matches() { [[ "$(board_says)" =~ ^$1$ ]]; }
# The centre's cross and the computer's one nought, the other cells empty.
centre_answered() {
  local b
  b=$(board_says)
  [ "${b:4:1}" = X ] && [ "${b//[^O]/}" = O ] && [ "${b//[^.]/}" = ....... ]
}

# From each cell a reader goes up, down, left and right to the cell beside
# it as the board lies, next and previous in the cells' order, and to no
# cell past the board's edge; from the board to its first and last cell.
navigation_is_the_boards() {
  local k col row expected=""
  for k in 1 2 3 4 5 6 7 8 9; do
    col=$(( (k - 1) / 3 + 1 )) row=$(( (k - 1) % 3 + 1 ))
    expected+="navigate $k up $( ((row > 1)) && echo $((k - 1)) || echo none)
navigate $k down $( ((row < 3)) && echo $((k + 1)) || echo none)
navigate $k left $( ((col > 1)) && echo $((k - 3)) || echo none)
navigate $k right $( ((col < 3)) && echo $((k + 3)) || echo none)
navigate $k next $( ((k < 9)) && echo $((k + 1)) || echo none)
navigate $k previous $( ((k > 1)) && echo $((k - 1)) || echo none)
"
  done
  expected+="navigate board first 1
navigate board last 9"
  local got
  got=$(wine "$reader" navigate 2>/dev/null | tr -d '\r') || fail "the reader's probe could not navigate"
  [ "$got" = "$expected" ] || fail "at $dpi dpi a reader navigates
$(diff <(echo "$expected") <(echo "$got"))"
  echo "navigation at $dpi dpi: as the board lies"
}

# The screen's dots per inch; the layout's pixels are device pixels at 96.
dpi=96
# The first and the last device pixel that show layout pixel L.
first_device() { echo $((($1 * dpi + 48) / 96)); }
last_device() { echo $(((($1 + 1) * dpi + 48) / 96 - 1)); }

# What a reader must find at layout pixel (X, Y): the cell whose picture
# holds it, else the board where its picture is, else nothing.
found_at() {
  local k x y
  for k in 1 2 3 4 5 6 7 8 9; do
    read -r x y <<<"$(place cell$k)"
    ((x <= $1 && $1 < x + cw && y <= $2 && $2 < y + ch)) && { echo $k; return; }
  done
  ((bx <= $1 && $1 < bx + bw && by <= $2 && $2 < by + bh)) && echo board || echo none
}

# Each cell's place is its picture's on the screen, in device pixels.
cells_cover_their_pictures() {
  local k x y want
  read -r cw ch <<<"$(identify -format '%w %h' "$run/${pictures[3]}")"
  read_board
  for k in 1 2 3 4 5 6 7 8 9; do
    read -r x y <<<"$(place cell$k)"
    want="cell $k cell $((origin_x + $(first_device $x))) $((origin_y + $(first_device $y)))"
    want+=" $(($(first_device $((x + cw))) - $(first_device $x))) $(($(first_device $((y + ch))) - $(first_device $y)))"
    [ "$(cell_line $k | cut -d' ' -f1-7)" = "$want" ] || fail "at $dpi dpi cell $k is \"$(cell_line $k)\", not \"$want\""
  done
  echo "cells at $dpi dpi: over their pictures"
}

# The board's hit test at device pixels on each side of every cell's edges,
# at its corners inside and just outside, and far from the board.
hits_are_the_cells() {
  local k x y points=() expected="" lx ly dx dy
  read -r bx by <<<"$(place board)"
  read -r bw bh <<<"$(identify -format '%w %h' "$run/${pictures[0]}")"
  read -r cw ch <<<"$(identify -format '%w %h' "$run/${pictures[3]}")"
  for k in 1 2 3 4 5 6 7 8 9; do
    read -r x y <<<"$(place cell$k)"
    # Layout pixels, each with the device pixel of it that lies next to the edge.
    for corner in "$x first $y first" "$((x + cw - 1)) last $((y + ch - 1)) last" \
                  "$((x - 1)) last $y first" "$((x + cw)) first $((y + ch - 1)) last" \
                  "$x first $((y - 1)) last" "$((x + cw - 1)) last $((y + ch)) first"; do
      read -r lx sx ly sy <<<"$corner"
      dx=$(${sx}_device "$lx") dy=$(${sy}_device "$ly")
      points+=($((origin_x + dx)) $((origin_y + dy)))
      expected+="hit $((origin_x + dx)) $((origin_y + dy)) $(found_at "$lx" "$ly")"$'\n'
    done
  done
  points+=($((origin_x + 2)) $((origin_y + 2)))
  expected+="hit $((origin_x + 2)) $((origin_y + 2)) none"
  local got
  got=$(wine "$reader" hits "${points[@]}" 2>/dev/null | tr -d '\r') || fail "the reader's probe could not hit-test"
  [ "$got" = "$expected" ] || fail "at $dpi dpi the board's hit test says
$(diff <(echo "$expected") <(echo "$got"))"
  echo "hit test at $dpi dpi: every cell's edges"
}

# Each interface COM registered for readers, as Wine's COM traces in
# LOG: a second registration of one means it was unregistered as a reader
# let go of its last object, a wait that can miss the end of that reader's
# last call and stop the game.
interfaces_kept() {
  local again
  again=$(awk '/rpc_register_interface \(\{/ { id = $0; sub(/.*\(\{/, "", id); sub(/\}.*/, "", id) }
               /rpc_register_interface Creating new interface/ { if (made[id]++) print id }' "$1" | sort -u | tr '\n' ' ')
  grep -q 'rpc_register_interface' "$1" || fail "Wine's COM traced no interface: $1 holds no trace"
  [ -z "$again" ] || fail "interfaces unregistered as a reader let go of them, and registered again: $again"
  echo "interfaces: each registered once"
}

case $case in
  board)
    WINEDEBUG=+ole game_log=$scratch/ole.log start_game "$run"
    find_client
    read_board
    cat "$scratch/board"
    # The table over the board's picture, in the window.
    read -r bx by <<<"$(place board)"
    read -r bw bh <<<"$(identify -format '%w %h' "$run/${pictures[0]}")"
    want="board table 9 window $((origin_x + bx)) $((origin_y + by)) $bw $bh Board"
    [ "$(grep '^board ' "$scratch/board")" = "$want" ] || fail "the board is not \"$want\""
    [ "$(grep -c '^cell ' "$scratch/board")" = 9 ] || fail "not nine children"
    # Each cell over its picture, empty before a game.
    read -r cw ch <<<"$(identify -format '%w %h' "$run/${pictures[3]}")"
    for k in 1 2 3 4 5 6 7 8 9; do
      read -r x y <<<"$(place cell$k)"
      want="cell $k cell $((origin_x + x)) $((origin_y + y)) $cw $ch ${places[k - 1]}, empty"
      [ "$(cell_line $k)" = "$want" ] || fail "cell $k is \"$(cell_line $k)\", not \"$want\""
    done
    # A move in the centre: its cross and the computer's nought are named.
    click_control Button1
    read -r x y <<<"$(place press5)"
    click "$x" "$y"
    wait_until 20 centre_answered || fail "after a move in the centre the cells say $(board_says)"
    echo "after a move in the centre: $(board_says)"
    # A reader's moves between the cells, and what it finds on each side of
    # every cell's edges; then the same on a screen of 192 dpi.
    navigation_is_the_boards
    hits_are_the_cells
    interfaces_kept "$scratch/ole.log"
    kill "$game_pid"
    game_status 20
    dpi=192
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
    start_game "$run"
    find_client
    cells_cover_their_pictures
    navigation_is_the_boards
    hits_are_the_cells
    ;;

  events)
    start_game "$run"
    find_client
    probe speech | tr -d '\r' >"$scratch/speech"
    read -r -a steps <<<"$(sed -n 's/^steps //p' "$scratch/speech")"
    grep '^said ' "$scratch/speech" >"$scratch/expected"
    (exec wine "$reader" events 240) >"$scratch/events" 2>/dev/null &
    wait_until 60 grep -q '^listening' "$scratch/events" || fail "the reader's probe does not listen"
    heard() { tr -d '\r' <"$scratch/events" | grep -c '^live said '; }
    n=0
    for step in "${steps[@]}"; do
      case $step in
        Button*) click_control "$step" ;;
        *)
          if [ "$step" = next ]; then  # the first empty cell in reading order
            cells=$(board_says)
            for step in 1 2 3 4 5 6 7 8 9; do
              k=$(((step - 1) % 3 * 3 + (step - 1) / 3 + 1))
              [ "${cells:k-1:1}" = . ] && break
            done
          fi
          xdotool key --clearmodifiers "$step"
          ;;
      esac
      n=$((n + 1))
      wait_until 20 eval '[ "$(heard)" -ge $n ]' || fail "step $n ($step) said nothing: $(tr -d '\r' <"$scratch/events")"
    done
    tr -d '\r' <"$scratch/events" | grep '^live said ' | awk '{ $1 = $2 = ""; sub(/^  /, ""); print "said " NR " " $0 }' \
      >"$scratch/actual"
    "$here/../conformance/compare_rows.sh" "$scratch/expected" "$scratch/actual" || fail "the live region said otherwise"
    # The first new game, on the bare board, renames no cell: the lines
    # before its words hold no cell's name change.
    first=$(tr -d '\r' <"$scratch/events" | sed -n '/^live said /{p;q}')
    [ -z "$(tr -d '\r' <"$scratch/events" | sed "/^live said /q" | grep '^name cell ')" ] ||
      fail "the first new game renamed cells: $(tr -d '\r' <"$scratch/events")"
    echo "first said: $first"
    tr -d '\r' <"$scratch/events"
    ;;

  descriptions)
    # In tab order.
    captions=("Крестики-нолики" "Поддавки" "Крестики поддавки" "Пасс")
    en=("you and the computer take turns; three of your crosses in a line win"
        "whoever completes a line of their own marks loses" "both place crosses; whoever completes any line loses"
        "the computer opens")
    ru=("вы и компьютер ходите по очереди; три ваших крестика в ряд — победа"
        "кто выстроит ряд из своих знаков, тот проиграл" "оба ставят крестики; кто выстроит любой ряд, тот проиграл"
        "первый ход делает компьютер")
    for language in en ru; do
      declare -n said=$language
      if [ $language = ru ]; then
        kill "$game_pid"
        wait "$game_pid" 2>/dev/null
        # Wine takes the user's language from the C library's locale: a
        # Russian one of the test's own.
        mkdir -p "$scratch/locale" && localedef -i ru_RU -f UTF-8 "$scratch/locale/ru_RU.UTF-8" 2>/dev/null ||
          fail "no Russian locale could be made"
        LOCPATH=$scratch/locale LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 start_game "$run"
      else
        start_game "$run"
      fi
      find_client
      want=$(for i in 0 1 2 3; do echo "button ${captions[i]}|${said[i]}"; done)
      got=$(wine "$reader" buttons 2>/dev/null | tr -d '\r')
      echo "$got"
      [ "$got" = "$want" ] || fail "$language: the buttons say
$got
not
$want"
      # The pointer resting on Пасс shows its tooltip.
      read -r x y w h <<<"$(place Button3)"
      xdotool mousemove --sync $((origin_x + x + w / 2)) $((origin_y + y + h / 2))
      tip_shown() { wine "$reader" tooltip 2>/dev/null | tr -d '\r' | grep -Fxq "tooltip ${said[3]}"; }
      wait_until 20 tip_shown || fail "$language: no tooltip \"${said[3]}\": $(wine "$reader" tooltip | tr -d '\r')"
      echo "tooltip ${said[3]}"
      xdotool mousemove 0 0
      unset -n said
    done
    ;;

  focus)
    start_game "$run"
    find_client
    (exec wine "$reader" events 120) >"$scratch/events" 2>/dev/null &
    wait_until 60 grep -q '^listening' "$scratch/events" || fail "the reader's probe does not listen"
    board_focus() { wine "$reader" focus 2>/dev/null | tr -d '\r'; }
    focus_is() { [ "$(board_focus | head -n 1)" = "focus $1" ]; }
    click_control Button1  # a new game, and the focus on its button
    focus_is none || fail "with the focus on a button the board says $(board_focus | head -n 1)"
    for ((tabs = 1; tabs <= 5; tabs++)); do
      xdotool key --clearmodifiers Tab
      wait_until 5 focus_is 5 && break
    done
    focus_is 5 || fail "Tab never gave the centre the focus: $(board_focus | tr '\n' ' ')"
    echo "after $tabs Tab:"
    board_focus
    # Only the marked cell is focused and selected; every cell may be.
    want=$(printf 'focus 5\nselection 5\n'
           for k in 1 2 3 4 5 6 7 8 9; do
             [ $k = 5 ] && echo "state $k focusable selectable focused selected" ||
               echo "state $k focusable selectable"
           done)
    [ "$(board_focus)" = "$want" ] || fail "the board's focus was
$(board_focus)
not
$want"
    # Up, Left, Down: top middle (4), top left (1), middle left (2); each
    # once the board has taken the one before.
    for step in Up:4 Left:1 Down:2; do
      xdotool key --clearmodifiers "${step%:*}"
      wait_until 10 focus_is "${step#*:}" || fail "after ${step%:*} the board says $(board_focus | head -n 1)"
    done
    heard_focus() { tr -d '\r' <"$scratch/events" | grep '^focus cell '; }
    expected="focus cell 5 centre, empty
focus cell 4 top middle, empty
focus cell 1 top left, empty
focus cell 2 middle left, empty"
    wait_until 10 eval '[ "$(heard_focus | wc -l)" -ge 4 ]'
    [ "$(heard_focus)" = "$expected" ] || fail "the focus events were
$(heard_focus)
not
$expected"
    grep -q '^selection cell 2 middle left, empty' <(tr -d '\r' <"$scratch/events") ||
      fail "no selection event on middle left"
    # Tab on: the board and its cells let go of the focus.
    xdotool key --clearmodifiers Tab
    wait_until 10 focus_is none || fail "after Tab off the board it says $(board_focus | head -n 1)"
    # Wine tells of the window's own focus after the centre's: a reader then
    # asks the board for its focus, the centre, as above.
    tr -d '\r' <"$scratch/events" | grep '^focus '
    ;;

  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
