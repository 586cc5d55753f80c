#!/bin/sh
# The icon is installed in the hicolor theme: scalable, and as PNG files of
# the size their folder names.
# Usage: check_icon.sh HICOLOR_FOLDER ICON_NAME SIZE...
set -eu
hicolor=$1 name=$2
shift 2
grep -q '<svg' "$hicolor/scalable/apps/$name.svg"
for side in "$@"; do
  file "$hicolor/${side}x$side/apps/$name.png" | grep -q "PNG image data, $side x $side,"
done
