#!/usr/bin/env bash
# The installer under Wine, silent (/S): the program and its pictures in the
# user's own programs folder, the Start-menu shortcut that starts the game
# in that folder, the entry among the installed apps; then the silent
# uninstall, which leaves nothing behind.
# Usage: installer_test.sh SETUP RUN_FOLDER PROBE
set -uo pipefail
setup=$1 run=$2 PROBE=$3
here=$(cd "$(dirname "$0")" && pwd)
FAILED_SHOT=$PWD/failed-installer.png
source "$here/wine_session.sh"

start_wine
probe places >"$scratch/places"
read -r -a pictures <<<"$(place pictures)"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmaro'
unix_path() { winepath -u "$1" 2>/dev/null; }
windows_folder() { unix_path "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }

wine "$setup" /S || fail "the installer failed"
folder=$(windows_folder LOCALAPPDATA)/Programs/Velmaro
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Velmaro.lnk"
for file in velmaro.exe "${pictures[@]}"; do
  cmp -s "$run/$file" "$folder/$file" || fail "$file is not installed as built in $folder"
done
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller in $folder"
echo "installed: $(ls "$folder" | tr '\n' ' ')"

[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
fields=$("$here/shortcut_fields.pl" "$shortcut") || fail "the shortcut cannot be read"
echo "$fields"
target=$(sed -n 's/^target //p' <<<"$fields")
workdir=$(sed -n 's/^workdir //p' <<<"$fields")
[ "$(unix_path "$target")" = "$folder/velmaro.exe" ] || fail "the shortcut starts $target"
[ "$(unix_path "$workdir")" = "$folder" ] || fail "the shortcut's working folder is $workdir"

entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
echo "$entry"
grep -q 'DisplayName.*REG_SZ.*Velmaro$' <<<"$entry" || fail "no Apps entry named Velmaro"
grep -q 'UninstallString.*uninstall.exe' <<<"$entry" || fail "the Apps entry names no uninstaller"

# Started in the shortcut's working folder, the game finds its pictures:
# its window comes up and no error box.
start_game "$(unix_path "$workdir")"
sleep 2
! window_shown "$(place title)" || fail "the installed game shows an error box: $(probe box "$(place title)")"
kill "$game_pid"
game_status 20 >/dev/null

# The uninstaller copies itself away and runs from there: wait for its work.
wine "$folder/uninstall.exe" /S || fail "the uninstaller failed"
wait_until 60 test ! -e "$folder" || fail "the install folder is still there: $(ls "$folder")"
wineserver -w
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
! wine reg query "$key" >/dev/null 2>&1 || fail "the Apps entry is still there"
echo "PASS: installed and removed"
