#!/bin/sh
# The start-up probe's rows (expected_rows.h): the game started with
# VELMARO_EXIT_AFTER_FIRST_PAINT=1 in RUN_FOLDER, then in a folder with its
# pictures but MISSING; each row the exit status once "first frame" is out.
# Usage: startup_rows.sh RUN_FOLDER MISSING COMMAND...
set -eu
run=$1 missing=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$run"/tic*.bmp "$scratch/"
rm "$scratch/$missing"

started() {
  status=0 folder=$1
  shift
  (cd "$folder" && VELMARO_EXIT_AFTER_FIRST_PAINT=1 timeout 120 "$@") >"$scratch/out" 2>"$scratch/err" || status=$?
  tr -d '\r' <"$scratch/out" | grep -qx "first frame" || status="$status-without-a-first-frame"
}
started "$run" "$@"
echo "probe first-frame $status"
started "$scratch" "$@"
echo "probe after-error $status"
