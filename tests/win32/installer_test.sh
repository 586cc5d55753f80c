#!/usr/bin/env bash
# The installer under Wine, silent (/S): the program, its pictures and the
# same drawn for dense screens in the user's own programs folder, the
# Start-menu shortcut that starts the game in that folder, the entry among the installed apps; then the silent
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
# Each picture drawn for dense screens too: tic2@2x.bmp, tic2@3x.bmp, ...
shipped=()
for picture in "${pictures[@]}"; do shipped+=("$picture" "${picture%.bmp}@2x.bmp" "${picture%.bmp}@3x.bmp"); done
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmaro'
unix_path() { winepath -u "$1" 2>/dev/null; }
windows_folder() { unix_path "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }

wine "$setup" /S || fail "the installer failed"
folder=$(windows_folder LOCALAPPDATA)/Programs/Velmaro
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Velmaro.lnk"
for file in velmaro.exe "${shipped[@]}"; do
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

# Installed again while the game runs: velmaro.exe is in use, so the
# install fails, says so in its status, and changes nothing.
wine "$setup" /S && fail "the installer over a running game reported success"
for file in velmaro.exe "${shipped[@]}" uninstall.exe; do
  [ -s "$folder/$file" ] || fail "$file is gone or empty after the failed install"
done
cmp -s "$run/velmaro.exe" "$folder/velmaro.exe" || fail "velmaro.exe changed in the failed install"
wine reg query "$key" >/dev/null 2>&1 || fail "the failed install took the Apps entry away"
echo "installing over the running game fails and leaves the install as it was"
kill "$game_pid"
game_status 20

# The uninstaller copies itself away and runs from there: wait for its work.
wine "$folder/uninstall.exe" /S || fail "the uninstaller failed"
wait_until 60 test ! -e "$folder" || fail "the install folder is still there: $(ls "$folder")"
wineserver -w
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
! wine reg query "$key" >/dev/null 2>&1 || fail "the Apps entry is still there"
drive_c=$WINEPREFIX/drive_c

# Into a folder chosen with /D= whose parent is not there: the uninstall
# removes the parent the installer made, and only an empty one it made.
mkdir "$drive_c/Kept"
for parent in Games Kept; do
  wine "$setup" /S "/D=C:\\$parent\\Velmaro" || fail "the installer into C:\\$parent\\Velmaro failed"
  [ -s "$drive_c/$parent/Velmaro/velmaro.exe" ] || fail "nothing installed in C:\\$parent\\Velmaro"
  wine "$drive_c/$parent/Velmaro/uninstall.exe" /S || fail "the uninstaller in C:\\$parent failed"
  wait_until 60 test ! -e "$drive_c/$parent/Velmaro" || fail "C:\\$parent\\Velmaro is still there"
  wineserver -w
done
[ ! -e "$drive_c/Games" ] || fail "the folder C:\\Games the installer made is still there"
[ -d "$drive_c/Kept" ] || fail "the folder C:\\Kept that was there before is gone"
echo "a folder made for /D= is removed with it, one that was there is kept"

# A file that cannot be written half-way through (a folder where a picture
# goes): the install fails and takes back what it had put in place.
mkdir -p "$drive_c/Broken/Velmaro/${pictures[2]}"
wine "$setup" /S "/D=C:\\Broken\\Velmaro" && fail "the installer reported success with ${pictures[2]} unwritable"
left=$(ls "$drive_c/Broken/Velmaro" | tr '\n' ' ')
[ "$left" = "${pictures[2]} " ] || fail "the failed install left $left"
[ ! -e "$shortcut" ] || fail "the failed install left its shortcut"
! wine reg query "$key" >/dev/null 2>&1 || fail "the failed install left an Apps entry"
echo "a failed install leaves nothing behind"
echo "PASS: installed and removed"
