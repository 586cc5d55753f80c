#!/usr/bin/env bash
# The game's window under Wine as a screen reader reads it, from another
# process: the board a table of nine named cells at their pictures' places,
# and the events a reader hears as the game is played.
# Usage: accessibility_test.sh CASE RUN_FOLDER WINDOW_PROBE ACCESSIBILITY_PROBE
#   board    the table, its parent, its nine cells' roles, names and places;
#            the names after a move; at 96 and 192 dpi, a reader's navigation
#            from each cell and the hit test on both sides of each cell's edges;
#            at 192 dpi the cells' places again
#   events   a crosses giveaway to its end: one name change for each cell that
#            took a cross, and the result's name change and live-region event,
#            all before the events of the new game after it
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

case $case in
  board)
    start_game "$run"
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
    (exec wine "$reader" events 120) >"$scratch/events" 2>/dev/null &
    wait_until 60 grep -q '^listening' "$scratch/events" || fail "the reader's probe does not listen"
    # A crosses giveaway, always the first empty cell, ends with a message
    # within four moves: seven crosses always hold a line.
    click_control Button4
    sleep 1
    for ((moves = 1; moves <= 5; moves++)); do
      cells=$(board_says)
      rest=${cells%%.*}
      k=$((${#rest} + 1))
      [ "$k" -le 9 ] || fail "the cells say $cells: none is empty and Label2 is still empty"
      read -r x y <<<"$(place press$k)"
      click "$x" "$y"
      wait_until 20 board_says_matches ".{$((k - 1))}X.*" || fail "no cross named in cell $k: $(board_says)"
      text=$(probe text Label2) || fail "the probe could not read Label2"
      echo "cell $k -> $(board_says), Label2 \"$text\""
      [ -n "$text" ] && break
    done
    [ -n "$text" ] || fail "no message after $moves moves"
    # The result, spoken as it appears.
    for event in name live; do
      wait_until 20 grep -Fxq "$event Label2 $text" "$scratch/events" ||
        fail "no \"$event Label2 $text\" heard: $(tr -d '\r' <"$scratch/events")"
    done
    # Each cell that took a cross told of its new name once; no other cell
    # did. A new game after it empties those cells, and their events come
    # after every event of the game: what came before the first is the game's.
    final=$(board_says)
    expected=$(for k in 1 2 3 4 5 6 7 8 9; do
                 [ "${final:k-1:1}" = X ] && echo "name cell $k ${places[k - 1]}, cross"
               done | sort)
    click_control Button1
    wait_until 20 grep -q ', empty$' "$scratch/events" || fail "no cell told of a new game's empty board"
    heard_cells() { tr -d '\r' <"$scratch/events" | sed '/, empty$/,$d' | grep '^name cell ' | sort; }
    [ "$(heard_cells)" = "$expected" ] || fail "the cells' events were
$(heard_cells)
not
$expected"
    tr -d '\r' <"$scratch/events"
    ;;

  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
