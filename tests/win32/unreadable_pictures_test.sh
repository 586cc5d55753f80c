#!/usr/bin/env bash
# Names that are not picture files, read under Wine as the game reads its
# pictures: each is reported for what it is (a pipe, a device, a loop of
# symbolic links, a file that cannot be read), not all of them as missing.
# Usage: unreadable_pictures_test.sh PROBE.exe [RUNNER...]
set -uo pipefail
probe=$1
shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

mkfifo pipe.bmp
ln -s /dev/null device.bmp
ln -s loop-b.bmp loop-a.bmp
ln -s loop-a.bmp loop-b.bmp
ln -s gone.bmp dangling.bmp
ln -s /proc/self/mem memory.bmp
mkdir folder.bmp
: >empty.bmp

cat >expected <<'END'
missing.bmp: the file is missing
dangling.bmp: the file is missing
folder.bmp: it is not a file
empty.bmp: the file is empty
pipe.bmp: it is a pipe, not a file
device.bmp: it is a device, not a file
loop-a.bmp: its name leads round a loop of symbolic links
memory.bmp: the file cannot be read
END
"$@" "$probe" $(cut -d: -f1 expected) 2>/dev/null | tr -d '\r' >printed
if ! cmp -s expected printed; then
  echo "Not as expected:"
  diff expected printed
  exit 1
fi
cat printed
