#!/bin/sh
# Under a reparenting window manager the game's window measures 340 x 480
# with its frame: once openbox has framed it, and again after openbox has
# changed the frame (another theme). Maximized, it keeps the screen's size,
# and restored it measures 340 x 480 again. Then Esc, sent as a key press,
# ends the game with status 0. Runs inside with_openbox.sh.
# Usage: frame_test.sh PROGRAM FOLDER   (the game, and the folder it runs in)
set -eu
program=$1 folder=$2
. "$(dirname "$0")/framed_window.sh"
size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
extents() { xprop -id "$window" _NET_FRAME_EXTENTS; }

# WHAT: the frame is openbox's, and the outer size 340 x 480 and stays so.
expect_fitted() {
  framed='[ "$(frame)" != "$window" ] && extents | grep -q "= [0-9]"'
  within_ten_seconds "$framed" || { echo "$1: openbox did not frame the window"; exit 1; }
  # The size must hold for half a second: openbox may send the new frame in
  # steps, and the game fits its window after each.
  steady='[ "$(size "$(frame)")" = 340x480 ] && sleep 0.5 && [ "$(size "$(frame)")" = 340x480 ]'
  within_ten_seconds "$steady" || {
    echo "$1: outer size $(size "$(frame)"), not 340x480 ($(extents))"; exit 1; }
  echo "$1: outer size $(size "$(frame)"), inner $(size "$window"), $(extents)"
}

expect_fitted "framed by openbox"
before=$(extents)
sed -i 's|<name>Clearlooks</name>|<name>Onyx</name>|' "$OPENBOX_CONFIG"
openbox --reconfigure
within_ten_seconds '[ "$(extents)" != "$before" ]' || { echo "the frame did not change"; exit 1; }
expect_fitted "after openbox changed the frame"

# The window manager is asked to maximize the window, or to restore it, as
# its title bar's button would.
maximized() { xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_HORZ; }
maximize() { wmctrl -i -r "$window" -b "$1,maximized_vert,maximized_horz"; }
maximize add
within_ten_seconds maximized || { echo "openbox did not maximize the window"; exit 1; }
sleep 0.5
inner=$(size "$window")
echo "maximized: inner $inner"
maximized && [ "${inner%x*}" -gt 900 ] || { echo "the maximized window did not keep its size"; exit 1; }
maximize remove
within_ten_seconds '! maximized' || { echo "openbox did not restore the window"; exit 1; }
expect_fitted "restored"

esc_ends_the_game
