#!/bin/sh
# The Qt window against the layout table: the rows its probe prints and the
# program's start-up statuses, on the Qt platform QT_QPA_PLATFORM names.
# Usage: qt_window.sh PLACES PROBE PROGRAM RUN_FOLDER
set -eu
places=$1 probe=$2 program=$3 run=$4
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$places" conformance >"$scratch/expected"
missing=$(sed -n 's/^box message .*"\(.*\)"$/\1/p' "$scratch/expected")
(cd "$run" && "$probe" "$missing") >"$scratch/actual"
"$here/startup_rows.sh" "$run" "$missing" "$program" >>"$scratch/actual"
# Qt picks its fonts by the letters they cover: no character set to ask for.
"$here/compare_rows.sh" "$scratch/expected" "$scratch/actual" charset
