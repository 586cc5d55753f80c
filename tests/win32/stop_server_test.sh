#!/usr/bin/env bash
# How the tests' wineserver is stopped after them: a server that has already
# gone (it quit by itself, or was never started) is stopped; one that
# outlives the kill is a failure, and says so.
# Usage: stop_server_test.sh RUN_UNDER_WINE (one with a prefix of its own)
set -uo pipefail
run_under_wine=$1
fail() { echo "FAIL: $*"; "$run_under_wine" --stop-server >/dev/null 2>&1; exit 1; }

"$run_under_wine" --stop-server || fail "stopping with no server running failed"
"$run_under_wine" --start-server || fail "the server did not start"
"$run_under_wine" --stop-server || fail "stopping the running server failed"
"$run_under_wine" --stop-server || fail "stopping it again failed"

# A wineserver command whose kill does nothing leaves the server running.
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
real=$(command -v wineserver)
printf '#!/bin/sh\ncase "$1" in --kill*|-k*) exit 0 ;; esac\nexec "%s" "$@"\n' "$real" >"$fake/wineserver"
chmod +x "$fake/wineserver"
"$run_under_wine" --start-server || fail "the server did not start"
if PATH="$fake:$PATH" "$run_under_wine" --stop-server 2>"$fake/errors"; then
  fail "a server that outlived the kill was taken for stopped"
fi
grep -q 'still running' "$fake/errors" || fail "the failure says: $(cat "$fake/errors")"
"$run_under_wine" --stop-server || fail "the server could not be stopped after all"
echo "stopped when gone, failed when still running"
