#!/bin/sh
# velmaro.exe holds in memory only the pages of itself that it uses: every
# section starts on a page of the file, so that Windows, and Wine too, maps
# its pages from the file as they are first used (Wine reads a section that
# starts elsewhere into memory whole, at start-up); and it carries none of
# C++'s locale machinery, which the file system library and the streams
# bring, half a megabyte of code and a locale built at the first use.
# Usage: lean_program_test.sh OBJDUMP velmaro.exe
set -eu
objdump=$1 program=$2
status=0
sections=$("$objdump" -h "$program" | awk '$1 ~ /^[0-9]+$/ { print $2, $6 }')
[ -n "$sections" ] || { echo "FAIL: no section read"; exit 1; }
while read -r name offset; do
  if [ $((0x$offset % 4096)) -ne 0 ]; then
    echo "FAIL: $name starts at byte 0x$offset of the file, not on a page"
    status=1
  fi
done <<END
$sections
END
# Their type names, which stay in a stripped program for its exceptions.
for part in NSt6locale5facet NSt10filesystem; do
  if grep -q "$part" "$program"; then
    echo "FAIL: the program holds $part"
    status=1
  fi
done
[ $status = 0 ] && echo "ok: every section on a page, and no locale machinery"
exit $status
