#!/bin/sh
# On a screen scaled by QT_SCALE_FACTOR, under a reparenting window manager,
# the game's window with its frame is wholly on the screen: at the layout's
# place when it fits there, and otherwise moved as little as it must be; and
# its frame included it is the layout's size at that scale, within a few
# pixels, or where that is larger than the screen, the largest that fits,
# its client area holding the layout down to the credit line at that size;
# Esc still ends the game. Runs inside
# with_openbox.sh (VELMARO_XVFB_SCREEN sets the screen's size).
# Usage: screen_place_test.sh PROGRAM FOLDER PLACES
#   (the game, the folder it runs in, and velmaro-places)
set -eu
program=$1 folder=$2 places=$3
scale=${QT_SCALE_FACTOR:-1}
. "$(dirname "$0")/framed_window.sh"
# X Y WIDTH HEIGHT of a window on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                           /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Framed, and the frame no longer changing for half a second: the game fits
# its window to the frame once the window manager tells it.
framed='[ "$(frame)" != "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q "= [0-9]"'
within_ten_seconds "$framed" || { echo "openbox did not frame the window"; exit 1; }
steady='before=$(geometry "$(frame)") && sleep 0.5 && [ "$(geometry "$(frame)")" = "$before" ]'
within_ten_seconds "$steady" || { echo "the frame did not settle: $(geometry "$(frame)")"; exit 1; }

shown=$(geometry "$(frame)")
screen=$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
layout=$("$places" | awk '$1 == "frame" { print $2, $3, $4, $5 }')
credit=$("$places" | awk '$1 == "Label1" { print $3 + $5 }')
client=$(geometry "$window" | awk '{ print $4 }')
echo "at ${scale}: frame at $shown (x y width height) on a $screen screen; the layout's frame $layout"

# All in device pixels: the layout's place and size at the scale; on each
# axis the window stays at its place where it fits there, and otherwise
# touches the screen's far edge (or its near one, were it larger).
echo "$shown $screen $layout $scale $credit $client" | awk '
  function round(v) { return int(v + 0.5) }
  function distance(a, b) { return a < b ? b - a : a - b }
  function placed(at, room, size) { if (at + size > room) at = room - size; return at < 0 ? 0 : at }
  { x = $1; y = $2; w = $3; h = $4; sw = $5; sh = $6; s = $11; credit = $12; client = $13
    # The size as a share of the layout at the scale that fits the screen.
    f = 1; if (sw / ($9 * s) < f) f = sw / ($9 * s); if (sh / ($10 * s) < f) f = sh / ($10 * s)
    lx = round($7 * s); ly = round($8 * s); lw = round($9 * s * f); lh = round($10 * s * f)
    slack = 4 + 2 * s  # the frame and the size in Qt pixels, each rounded to whole ones
    bad = 0
    if (x < 0 || y < 0 || x + w > sw || y + h > sh) { print "not wholly on the screen"; bad = 1 }
    if (w > lw || h > lh || w < lw - slack || h < lh - slack) {
      print "with its frame not " lw "x" lh " within a few pixels"; bad = 1 }
    if (client < credit * s * f) { print "its client area, " client " high, cuts the credit line off"; bad = 1 }
    ex = placed(lx, sw, lw); ey = placed(ly, sh, lh)
    if (distance(x, ex) > 2 || distance(y, ey) > 2) { print "not at " ex "," ey; bad = 1 }
    exit bad }' || exit 1

esc_ends_the_game
