#!/bin/sh
# An installation into a prefix whose name holds a line break, or a percent
# sign, is refused with a sentence that says why, before anything is
# written.
# Usage: refuses_odd_prefix_test.sh BUILD
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for prefix in "$scratch/two
lines" "$scratch/100% %f"; do
  status=0
  cmake --install "$build" --prefix "$prefix" >"$scratch/out" 2>&1 || status=$?
  cat "$scratch/out"
  [ "$status" -ne 0 ] || { echo "FAIL: the installation into \"$prefix\" succeeded"; exit 1; }
  # CMake folds the message's lines.
  tr -s '\n ' '  ' <"$scratch/out" |
    grep -q "its menu entry cannot name a folder whose name holds a line break or a percent sign" ||
    { echo "FAIL: the refusal does not say why"; exit 1; }
  [ ! -e "$prefix" ] || { echo "FAIL: the refused installation wrote files:"; find "$prefix"; exit 1; }
done
echo "PASS"
