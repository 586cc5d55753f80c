#!/usr/bin/env bash
# Wine programs run with address randomisation off, where the tests start
# them: through run-under-wine, and inside a window test's Wine session.
# With it on, about one start in four thousand ends before the program runs.
# Usage: fixed_addresses_test.sh RUN_UNDER_WINE
set -uo pipefail
run_under_wine=$1
here=$(cd "$(dirname "$0")" && pwd)
no_randomisation=$((0x40000))

# A program's personality, as the kernel keeps it, in hex.
randomised() { (((0x$1 & no_randomisation) == 0)); }

status=0
seen=$("$run_under_wine" cmd /c type 'Z:\proc\self\personality' | tr -d '\r\n')
if [ -z "$seen" ] || randomised "$seen"; then
  echo "FAIL: a program run under Wine has the personality \"$seen\": its addresses are randomised"
  status=1
fi

session=$(mktemp)
trap 'rm -f "$session"' EXIT
printf 'source "%s/wine_session.sh"\ncat /proc/self/personality\n' "$here" >"$session"
seen=$(bash "$session")
if randomised "$seen"; then
  echo "FAIL: a program of a window test's Wine session has the personality \"$seen\": its addresses are randomised"
  status=1
fi
exit $status
