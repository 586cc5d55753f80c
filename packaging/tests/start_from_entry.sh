#!/bin/sh
# Starts the game the way the menu does, from the desktop entry ENTRY of the
# installation under ROOT ("" for the real system): the program named by
# Exec, in the folder named by Path, or in WHERE when it is given. The window
# is offscreen and the game quits after its first paint, writing any error
# message to stderr.
# Usage: start_from_entry.sh in-data-folder|elsewhere ROOT ENTRY
#   in-data-folder  the pictures load: status 0, no error message
#   elsewhere       started from an empty folder: the error about "tic2.bmp",
#                   status 1, no crash
set -eu
case=$1 root=$2 entry=$3

value() { sed -n "s/^$1=//p" "$root$entry" | head -n 1; }
program=$(value Exec | cut -d' ' -f1)
folder=$(value Path)
case $program in /*) ;; *) echo "Exec is not an absolute path: '$program'"; exit 1 ;; esac
case $folder in /*) ;; *) echo "Path is not an absolute path: '$folder'"; exit 1 ;; esac

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
where="$root$folder"
[ "$case" = elsewhere ] && where="$scratch/empty" && mkdir "$where"

status=0
(cd "$where" && VELMARO_EXIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=offscreen \
   timeout 60 "$root$program") 2>"$scratch/errors" || status=$?
echo "started $root$program in $where: status $status"
cat "$scratch/errors"

case $case in
  in-data-folder)
    [ "$status" -eq 0 ] && ! grep -q 'Cannot load' "$scratch/errors" ;;
  elsewhere)
    [ "$status" -eq 1 ] && grep -q '^Cannot load the picture "tic2.bmp"' "$scratch/errors" ;;
  *) echo "unknown case $case"; exit 2 ;;
esac
