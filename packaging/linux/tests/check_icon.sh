#!/bin/sh
# The icon is installed in the hicolor theme: scalable, and as PNG files of
# the size their folder names. The drawn sizes are crisp: a picture drawn
# for its size has a handful of colours, where one scaled down to it blurs
# into dozens.
# Usage: check_icon.sh HICOLOR_FOLDER ICON_NAME --drawn SIZE... --rendered SIZE...
set -eu
hicolor=$1 name=$2
shift 2
grep -q '<svg' "$hicolor/scalable/apps/$name.svg"
kind=""
for side in "$@"; do
  case $side in --drawn | --rendered) kind=$side; continue ;; esac
  png="$hicolor/${side}x$side/apps/$name.png"
  file "$png" | grep -q "PNG image data, $side x $side,"
  if [ "$kind" = --drawn ]; then
    colours=$(identify -format '%k' "$png")
    [ "$colours" -le 16 ] || { echo "$png: $colours colours, blurred"; exit 1; }
  fi
done
