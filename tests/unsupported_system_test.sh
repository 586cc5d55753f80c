#!/bin/sh
# A configure for a system that has no front end (macOS) stops at once,
# with a sentence that names the front ends there are.
# Usage: unsupported_system_test.sh CMAKE SOURCE_FOLDER
cmake=$1 source=$2
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
if "$cmake" -S "$source" -B "$build" -DCMAKE_SYSTEM_NAME=Darwin >"$build/log" 2>&1; then
  echo "FAIL: the configure for Darwin went through"
  exit 1
fi
grep -q 'and none for Darwin' "$build/log" || { echo "FAIL: it says:"; cat "$build/log"; exit 1; }
tr -s ' \n' ' ' <"$build/log" | grep -o 'Velmaro has front ends[^.]*\.'
