#!/bin/sh
# Starts an installed game from an empty folder, as a terminal, a file
# manager or the menu may: COMMAND itself, or with entry:FILE the program
# that the desktop entry FILE runs, read from it as GLib reads it. The game
# quits after its first paint and writes any error message to stderr. The
# window is offscreen, or with x11 on the X display named by DISPLAY.
# Usage: start_from_empty_folder.sh offscreen|x11 pictures|no-pictures COMMAND|entry:FILE
#   pictures     all four pictures load: status 0, no error message
#   no-pictures  the error about "tic2.bmp", status 1, no crash
set -eu
platform=$1 expect=$2 command=$3

case $command in
  entry:*)
    command=$("$(dirname "$0")/desktop_entry_command.py" "${command#entry:}") ;;
esac
case $command in /*) ;; *) echo "not an absolute path: '$command'"; exit 1 ;; esac
case $platform in
  offscreen) export QT_QPA_PLATFORM=offscreen ;;
  x11) unset QT_QPA_PLATFORM WAYLAND_DISPLAY; [ -n "${DISPLAY:-}" ] ;;
  *) echo "unknown platform $platform"; exit 2 ;;
esac

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/empty" "$scratch/runtime"
# Qt wants a private runtime folder, and says so on stderr when there is none.
[ -n "${XDG_RUNTIME_DIR:-}" ] || { chmod 700 "$scratch/runtime"; export XDG_RUNTIME_DIR="$scratch/runtime"; }
status=0
(cd "$scratch/empty" && VELMARO_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$command") \
  2>"$scratch/errors" || status=$?
echo "started $command in an empty folder ($platform): status $status"
cat "$scratch/errors"

case $expect in
  pictures) [ "$status" -eq 0 ] && [ ! -s "$scratch/errors" ] ;;
  no-pictures)
    [ "$status" -eq 1 ] && grep -q '^Cannot load the picture "tic2.bmp"' "$scratch/errors" ;;
  *) echo "unknown expectation $expect"; exit 2 ;;
esac
