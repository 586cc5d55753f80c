#!/bin/sh
# With no display named anywhere the game says so in one line on stderr and
# ends with status 1, before Qt starts (Qt itself would abort); a window
# system named on the command line (Qt's -platform) still opens it.
# Usage: no_display_test.sh PROGRAM FOLDER
set -eu
program=$1 folder=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for unset_or_empty in unset empty; do
  status=0
  if [ $unset_or_empty = unset ]; then
    (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program") \
      >"$out/stdout" 2>"$out/stderr" || status=$?
  else
    (cd "$folder" && DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= "$program") \
      >"$out/stdout" 2>"$out/stderr" || status=$?
  fi
  echo "display variables $unset_or_empty: status $status"
  cat "$out/stderr"
  [ "$status" -eq 1 ]
  [ "$(wc -l <"$out/stderr")" -eq 1 ]
  grep -q '^velmaro: no display could be opened: .* DISPLAY .* WAYLAND_DISPLAY' "$out/stderr"
  [ ! -s "$out/stdout" ]
done

status=0
(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
   VELMARO_EXIT_AFTER_FIRST_PAINT=1 "$program" -platform offscreen) || status=$?
echo "with -platform offscreen: status $status"
[ "$status" -eq 0 ]
