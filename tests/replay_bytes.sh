#!/usr/bin/env bash
# Usage: replay_bytes.sh COMMAND...
# Plays scripts whose bytes a text editor would not keep as they are (line
# ends of CR LF and CR CR LF, a Ctrl-Z byte, a NUL byte) through the
# velmaro-replay program that COMMAND starts (under wine or node on a cross
# build), and checks, byte for byte, what it prints on standard output and
# on standard error and its exit status: the same on every platform.
set -uo pipefail
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

start='mode=0 opener=0 result=0 board=000000000 pboard=000000000 label=- pass=on screen=--------- draws=0 reseeds=0'
classic='mode=1 opener=0 result=0 board=000000000 pboard=000000000 label=- pass=on screen=......... draws=0 reseeds=1'
giveaway='mode=2 opener=0 result=0 board=000000000 pboard=000000000 label=- pass=on screen=......... draws=0 reseeds=1'

failed=0
# play WHAT INPUT STATUS ERROR STATE...: INPUT is a printf format; ERROR is
# the one line on standard error, empty for none.
play() {
  local what="$1" input="$2" status="$3" error="$4"
  shift 4
  # shellcheck disable=SC2059 # the input is a format of escapes on purpose
  printf "$input" >"$scratch/input"
  printf '%s\n' "$@" >"$scratch/expected"
  if [ -n "$error" ]; then printf '%s\n' "$error" >"$scratch/expected-errors"; else : >"$scratch/expected-errors"; fi
  "${command[@]}" <"$scratch/input" >"$scratch/printed" 2>"$scratch/errors"
  local got=$?
  local bad=0
  cmp -s "$scratch/expected" "$scratch/printed" || { echo "$what: the output differs:"; diff "$scratch/expected" "$scratch/printed" | cat -A; bad=1; }
  cmp -s "$scratch/expected-errors" "$scratch/errors" || { echo "$what: the errors differ:"; diff "$scratch/expected-errors" "$scratch/errors" | cat -A; bad=1; }
  [ "$got" = "$status" ] || { echo "$what: exit status $got, not $status"; bad=1; }
  [ "$bad" = 0 ] && echo "$what: as expected (status $got)"
  [ "$bad" = 0 ] || failed=1
}

command=("$@")
play "lines ending in CR LF" 'button1\r\npaint\r\n\r\nbutton2\r\n' 0 "" "$start" "$classic" "$classic" "$giveaway"
play "lines ending in CR CR LF" 'button1\r\r\n# a comment\r\r\nbutton2\r\r\n' 0 "" "$start" "$classic" "$giveaway"
play "a line of Ctrl-Z" 'button1\n\032\nbutton2\n' 2 "velmaro-replay: line 2: unknown command '\\x1a'" \
  "$start" "$classic"
play "a Ctrl-Z as the last byte" 'button1\r\n\032' 2 "velmaro-replay: line 2: unknown command '\\x1a'" \
  "$start" "$classic"
play "a Ctrl-Z ending a word" 'button1\032\r\n' 2 "velmaro-replay: line 1: unknown command 'button1\\x1a'" "$start"
play "a line of NUL" 'button1\n\000\nbutton2\n' 2 "velmaro-replay: line 2: unknown command '\\x00'" \
  "$start" "$classic"
play "a NUL inside a word" 'butt\000on1\r\n' 2 "velmaro-replay: line 1: unknown command 'butt\\x00on1'" "$start"
exit "$failed"
