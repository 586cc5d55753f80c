#!/bin/sh
# velmaro.exe needs no DLL beside it: every DLL it imports is part of Windows.
# Those only screen readers need (ole32, oleaut32, oleacc) are loaded when a
# reader first asks for the board, never as the game starts.
# Usage: imports_test.sh OBJDUMP velmaro.exe
set -eu
objdump=$1 program=$2
dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
echo "imports:" $dlls
[ -n "$dlls" ] || { echo "FAIL: no import table read"; exit 1; }
status=0
for dll in $dlls; do
  case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | msvcrt.dll | advapi32.dll | shell32.dll | ucrtbase.dll | \
      api-ms-win-crt-*.dll | api-ms-win-core-*.dll) ;;
    ole32.dll | oleaut32.dll | oleacc.dll) echo "FAIL: $dll is loaded as the game starts"; status=1 ;;
    *) echo "FAIL: $dll is not a part of Windows"; status=1 ;;
  esac
done
exit $status
