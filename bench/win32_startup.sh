#!/usr/bin/env bash
# The Windows game's start-up under Wine against the same window in plain
# Win32 (plain-win32-window.exe), both quitting after their first frame, in
# alternate runs, pair by pair (each ratio the median of the pairs' ratios):
# to first frame (as "first frame" arrives on stdout) and the whole process
# (exec to exit), then the peak memory of each.
# One Xvfb screen with openbox (without a window manager, Wine waits two
# seconds for a destroyed window to be withdrawn) and one Wine prefix serve
# every run, and the prefix's wineserver runs throughout, so that neither the
# server's start nor the prefix's making is measured.
#   bench/win32_startup.sh BUILD-WINDOWS-FOLDER [PAIRS]
set -euo pipefail
if [ "${1:-}" != --in-session ]; then
  exec "$(dirname "$0")/../tests/x11/with_openbox.sh" "$0" --in-session "$@"
fi
shift
build="$(cd "$1" && pwd)"
pairs="${2:-40}"
game="$build/velmaro.exe"
plain="$build/bench/plain-win32-window.exe"
for program in "$game" "$plain"; do
  [ -f "$program" ] || { echo "win32_startup.sh: $program is not built" >&2; exit 2; }
done

scratch=$(mktemp -d)
export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
finish() {
  [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

wineboot --init >/dev/null 2>&1
# Wine's own fonts, "MS Sans Serif" among them, where Windows keeps fonts.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
export VELMARO_EXIT_AFTER_FIRST_PAINT=1

# run PROGRAM: prints the microseconds to first frame and to exit; the game
# runs from its folder, which holds the pictures.
run() {
  local start frame="" end line status=0
  cd "$(dirname "$1")"
  start=$EPOCHREALTIME
  exec {out}< <(exec wine "$1" 2>/dev/null)
  local pid=$!
  while read -r -u "$out" line; do
    [ -z "$frame" ] && [ "${line%$'\r'}" = "first frame" ] && frame=$EPOCHREALTIME
  done
  wait "$pid" || status=$?
  end=$EPOCHREALTIME
  exec {out}<&-
  [ "$status" = 0 ] && [ -n "$frame" ] || { echo "win32_startup.sh: $1 ended with status $status" >&2; exit 1; }
  echo "$(( ${frame/./} - ${start/./} )) $(( ${end/./} - ${start/./} ))"
}

# peak RUNS PROGRAM: the median peak resident memory in KiB.
peak() {
  local runs=$1 program=$2
  cd "$(dirname "$program")"
  for _ in $(seq "$runs"); do
    /usr/bin/time -f %M -o "$scratch/peak" wine "$program" >/dev/null 2>&1
    cat "$scratch/peak"
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# A first run of each, unmeasured: Wine's files in the page cache.
run "$game" >/dev/null
run "$plain" >/dev/null
# Each pair "game plain", the two taking turns at going first.
for pair in $(seq "$pairs"); do
  if [ $((pair % 2)) = 1 ]; then
    first=$(run "$game")
    echo "$first $(run "$plain")"
  else
    first=$(run "$plain")
    echo "$(run "$game") $first"
  fi
done >"$scratch/pairs"
game_peak=$(peak 5 "$game")
plain_peak=$(peak 5 "$plain")

awk -v pairs="$pairs" -v gpeak="$game_peak" -v ppeak="$plain_peak" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { gf[NR] = $1; gw[NR] = $2; pf[NR] = $3; pw[NR] = $4; rf[NR] = $1 / $3; rw[NR] = $2 / $4 }
  END {
    n = NR
    f = median(rf, n); w = median(rw, n)
    printf "start-up under Wine to first frame %.1f ms; plain Win32 window %.1f ms; pair by pair %.3fx (goal 1.05x: %s)\n",
      median(gf, n) / 1000, median(pf, n) / 1000, f, f <= 1.05 ? "met" : "not met"
    printf "start-up under Wine whole process %.1f ms; plain Win32 window %.1f ms; pair by pair %.3fx (goal 1.05x: %s)\n",
      median(gw, n) / 1000, median(pw, n) / 1000, w, w <= 1.05 ? "met" : "not met"
    printf "start-up under Wine peak RSS %d kB; plain Win32 window %d kB, %+d kB (goal +1024 kB: %s)\n",
      gpeak, ppeak, gpeak - ppeak, gpeak - ppeak <= 1024 ? "met" : "not met"
  }' "$scratch/pairs"
