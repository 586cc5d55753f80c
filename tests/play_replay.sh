#!/usr/bin/env bash
# Usage: play_replay.sh SCRIPT COMMAND...
# Plays a replay script through the velmaro-replay program that COMMAND
# starts (under wine or node on a cross build) and checks, byte for byte,
# that it prints the script's "= STATE" lines and ends with its "=> exit N"
# status (0 when left out); every other line is the program's input.
set -uo pipefail
script="$1"
shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

grep -v -e '^= ' -e '^=> exit ' "$script" >"$scratch/input"
sed -n 's/^= //p' "$script" >"$scratch/expected"
expected_status="$(sed -n 's/^=> exit //p' "$script")"
expected_status="${expected_status:-0}"

"$@" <"$scratch/input" >"$scratch/printed" 2>"$scratch/errors"
status=$?

failed=0
if ! cmp -s "$scratch/expected" "$scratch/printed"; then
  echo "The output differs from the script's state lines:"
  diff "$scratch/expected" "$scratch/printed" | cat -A | head -40
  failed=1
fi
if [ "$status" != "$expected_status" ]; then
  echo "Exit status $status, the script says $expected_status"
  failed=1
fi
[ "$failed" = 0 ] || cat "$scratch/errors"
exit "$failed"
