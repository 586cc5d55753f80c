#!/bin/sh
# velmaro.exe carries its icon in the sizes Windows asks for (the largest as
# a PNG picture), the version
# information with the application's title, and the manifest of the themed
# common controls and per-monitor DPI awareness.
# Usage: resources_test.sh WINDRES velmaro.exe VERSION PLACES_COMMAND...
# PLACES_COMMAND prints the layout, the application's title among it.
set -eu
windres=$1 program=$2 version=$3
shift 3
title=$("$@" | tr -d '\r' | sed -n 's/^title //p')
[ -n "$title" ] || { echo "FAIL: the layout names no title"; exit 1; }
resources=$("$windres" -i "$program" -O rc)
status=0
check() {
  if printf '%s\n' "$resources" | grep -Fq -- "$2"; then echo "ok: $1"; else echo "FAIL: $1"; status=1; fi
}
# Icon sizes: 16, 32, 48 and 256 (written as 0) pixels square.
for side in '\020\020' '\040\040' '\060\060' '\000\000'; do
  check "an icon of side $side" "\"$side\\000\\000\", 1, 32,"
done
# The 256-pixel size is a PNG picture, as Windows keeps that size: as a
# bitmap it would be five times the rest of the icon together.
big=$(printf '%s\n' "$resources" | sed -n 's/^ *"\\000\\000\\000\\000", 1, 32, [^,]*, \([0-9]*\).*/\1/p')
first=$(printf '%s\n' "$resources" | sed -n "/^$big 3 \/\* RT_ICON \*\//{n;n;p;q}")
case $first in
  *0x474e5089L*) echo "ok: the 256-pixel icon is a PNG picture" ;;  # "\211PNG", read as a little-endian word
  *) echo "FAIL: the 256-pixel icon (resource ${big:-none}) is no PNG picture"; status=1 ;;
esac
check "the application's title" "VALUE \"FileDescription\", \"$title\""
check "the version" "VALUE \"ProductVersion\", \"$version\""
check "the common controls' manifest" 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""'
check "the DPI awareness" '<dpiAware xmlns=""http://schemas.microsoft.com/SMI/2005/WindowsSettings"">true/pm</dpiAware>'
check "the per-monitor DPI awareness" '<dpiAwareness xmlns=""http://schemas.microsoft.com/SMI/2016/WindowsSettings"">PerMonitorV2</dpiAwareness>'
exit $status
