#!/bin/sh
# The portable zip is one folder, Velmaro, with velmaro.exe, the pictures and
# each drawn for dense screens (tic2@2x.bmp, tic2@3x.bmp) as built, and
# nothing else.
# Usage: portable_zip_test.sh ZIP RUN_FOLDER PICTURE...
set -eu
zip=$1 run=$2
shift 2
for picture in "$@"; do set -- "$@" "${picture%.bmp}@2x.bmp" "${picture%.bmp}@3x.bmp"; done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip" -d "$scratch"
[ "$(ls "$scratch")" = Velmaro ] || { echo "FAIL: the zip holds $(ls "$scratch")"; exit 1; }
expected=$(printf '%s\n' velmaro.exe "$@" | sort)
[ "$(ls "$scratch/Velmaro" | sort)" = "$expected" ] || { echo "FAIL: Velmaro/ holds $(ls "$scratch/Velmaro")"; exit 1; }
for file in velmaro.exe "$@"; do
  cmp "$run/$file" "$scratch/Velmaro/$file" || { echo "FAIL: $file differs from the build's"; exit 1; }
done
echo "PASS: $(ls "$scratch/Velmaro" | tr '\n' ' ')"
