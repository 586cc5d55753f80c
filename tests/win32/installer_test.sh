#!/usr/bin/env bash
# The installer under Wine, silent (/S), each case in a Wine prefix of its own.
# Usage: installer_test.sh CASE SETUP RUN_FOLDER PROBE MAKENSIS
#   fresh        into the user's own programs folder: the program, its pictures
#                and the same drawn for dense screens, the Start-menu shortcut
#                that starts the game in that folder, the entry among the
#                installed apps; the silent uninstall, which leaves nothing
#                behind; folders chosen with /D=; a file that cannot be
#                written half-way, after which nothing is left
#   upgrade      over what each earlier build's installer left (installer_earlier/):
#                replaced in place, the shortcut and the entry kept, the game
#                playing; the same installer again; a failed upgrade that puts
#                the earlier install back as it was; an existing empty folder
#   running      with the game running from the folder: installing again fails
#                and changes nothing, uninstalling removes nothing and keeps the
#                entry; an uninstaller still held a moment by the one that
#                started its copy goes with its folder
#   long_folder  a folder at the longest Windows allows for its files installs and
#                plays; a longer one, its files' paths past MAX_PATH, is refused
#                before anything is written
set -uo pipefail
case=$1 setup=$2 run=$3 PROBE=$4 makensis=$5
here=$(cd "$(dirname "$0")" && pwd)
FAILED_SHOT=$PWD/failed-installer-$case.png
source "$here/wine_session.sh"

start_wine
probe places >"$scratch/places"
read -r -a pictures <<<"$(place pictures)"
# Each picture drawn for dense screens too: tic2@2x.bmp, tic2@3x.bmp, ...
shipped=()
for picture in "${pictures[@]}"; do shipped+=("$picture" "${picture%.bmp}@2x.bmp" "${picture%.bmp}@3x.bmp"); done
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmaro'
drive_c=$WINEPREFIX/drive_c
unix_path() { winepath -u "$1" 2>/dev/null; }
windows_path() { winepath -w "$1" 2>/dev/null; }
windows_variable() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
local_appdata=$(windows_variable LOCALAPPDATA)
default_folder=$(unix_path "$local_appdata")/Programs/Velmaro
shortcut="$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs/Velmaro.lnk"

entry() { wine reg query "$key" 2>/dev/null | tr -d '\r'; }
has_entry() { wine reg query "$key" >/dev/null 2>&1; }
# One value of the entry among the installed apps, or nothing.
entry_value() { entry | awk -v n="$1" '$1 == n { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'; }
shortcut_field() { "$here/shortcut_fields.pl" "$shortcut" | sed -n "s/^$1 //p"; }
# What is in a folder, files with their contents' sums, the shortcut's
# fields and the entry: all an install changes.
state() {
  (cd "$1" 2>/dev/null && find . -print0 | sort -z | xargs -0 md5sum 2>&1)
  [ -f "$shortcut" ] && "$here/shortcut_fields.pl" "$shortcut"
  entry
}

# Runs the installer silently with ARGUMENTS; sets status.
install() { status=0; wine "$setup" /S "$@" || status=$?; }

# The game started in FOLDER reads its pictures and shows its first frame.
plays_in() {
  local out
  out=$(cd "$1" && VELMARO_EXIT_AFTER_FIRST_PAINT=1 timeout 60 wine velmaro.exe 2>"$scratch/err") ||
    fail "the game in $1 did not start: $(cat "$scratch/err")"
  [ "$(tr -d '\r' <<<"$out")" = "first frame" ] || fail "the game in $1 showed no frame: $out"
}

# FOLDER holds the build's files and its uninstaller, the shortcut starts
# velmaro.exe there, the entry names it, and the game plays there.
installed_in() {
  local folder file
  folder=$(unix_path "$(windows_path "$1")")
  for file in velmaro.exe "${shipped[@]}"; do
    cmp -s "$run/$file" "$folder/$file" || fail "$file is not installed as built in $folder"
  done
  [ -s "$folder/uninstall.exe" ] || fail "no uninstaller in $folder"
  ! compgen -G "$folder/*.old" >/dev/null || fail "files set aside are left in $folder: $(ls "$folder")"
  [ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
  [ "$(unix_path "$(shortcut_field target)")" = "$folder/velmaro.exe" ] || fail "the shortcut starts $(shortcut_field target)"
  [ "$(unix_path "$(shortcut_field workdir)")" = "$folder" ] || fail "the shortcut's working folder is $(shortcut_field workdir)"
  [ "$(entry_value DisplayName)" = Velmaro ] || fail "no Apps entry named Velmaro: $(entry)"
  [ "$(unix_path "$(entry_value InstallLocation)")" = "$folder" ] || fail "the Apps entry is for $(entry_value InstallLocation)"
  [ "$(entry_value UninstallString)" = "\"$(windows_path "$folder")\\uninstall.exe\"" ] ||
    fail "the Apps entry's uninstaller is $(entry_value UninstallString)"
  plays_in "$(unix_path "$(shortcut_field workdir)")"
}

# Uninstalls from FOLDER and waits for the uninstaller's copy, which runs
# from the temporary folder, to remove the folder and the Wine session to end.
uninstall_from() {
  wine "$1/uninstall.exe" /S || fail "the uninstaller in $1 failed"
  wait_until 60 test ! -e "$1" || fail "$1 is still there: $(ls "$1")"
  wineserver -w
  [ ! -e "$shortcut" ] || fail "the shortcut is still there"
  ! has_entry || fail "the Apps entry is still there"
}

# No uninstaller's copy runs in this prefix: the uninstaller starts it from
# the temporary folder, telling it the install folder with _?=, and ends.
uninstaller_done() {
  local pid
  for pid in $(pgrep -f ' _\?='); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && return 1
  done
  return 0
}

# Lays down what the installer of the earlier build FIXTURE names left.
lay_down_earlier() {
  awk -v outfile="$scratch/earlier.exe" -f "$here/installer_earlier.awk" "$here/installer_earlier/$1.txt" \
    >"$scratch/earlier.nsi" || fail "installer_earlier/$1.txt cannot be read"
  "$makensis" -V1 "$scratch/earlier.nsi" >/dev/null || fail "the install of $1 cannot be made"
  wine "$scratch/earlier.exe" || fail "the install of $1 could not be laid down"
  [ -s "$default_folder/velmaro.exe" ] && [ -f "$shortcut" ] && has_entry || fail "the install of $1 is not whole"
}

# Runs PROGRAM (the installer or the uninstaller) with its windows, which
# TITLE names ("Velmaro Setup", "Velmaro Uninstall"), to a failure: presses
# the button that goes on (Install, Uninstall), keeps in $scratch/box what
# the box that says what failed says, and closes the box and PROGRAM; sets
# status, the installer's. Called in this shell, which waits for PROGRAM.
run_to_box() {
  local title=$1 pid
  shift
  wine "$@" >/dev/null 2>&1 &
  pid=$!
  main_window() { xdotool search --onlyvisible --name "^$title" 2>/dev/null | head -n 1; }
  box_says() { probe box "$title" >"$scratch/box" && [ -s "$scratch/box" ]; }
  press_return_in() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers Return
  }
  wait_until 60 eval '[ -n "$(main_window)" ]' || fail "no $title window after a minute"
  press_return_in "$(main_window)"
  wait_until 60 box_says || fail "no box after the failure"
  press_return_in "$(visible_window "$title")"
  wait_until 60 eval '! probe box "$title" >/dev/null' || fail "the box stays"
  press_return_in "$(main_window)"
  wait_until 60 eval '! kill -0 "$pid" 2>/dev/null' && wait_until 60 uninstaller_done ||
    fail "the $title window did not close"
  status=0
  wait "$pid" || status=$?
}

# A folder of LENGTH characters: C:\Long\ and two folders of 120 characters
# at most, under the 255 of a file name.
long_folder() {
  local rest=$(($1 - 8 - 121))
  printf 'C:\\Long\\%s\\%s' "$(printf 'a%.0s' $(seq 120))" "$(printf 'b%.0s' $(seq "$rest"))"
}

case "$case" in
  fresh)
    install
    [ "$status" = 0 ] || fail "the installer failed with status $status"
    echo "installed: $(ls "$default_folder" | tr '\n' ' ')"
    "$here/shortcut_fields.pl" "$shortcut"
    entry
    installed_in "$default_folder"
    # Started from the shortcut, the game's window comes up, which it
    # shows only once its pictures are read: no error box came first.
    start_game "$(unix_path "$(shortcut_field workdir)")"
    ! window_shown "$(place title)" || fail "the installed game shows an error box: $(probe box "$(place title)")"
    kill "$game_pid"
    game_status 20
    uninstall_from "$default_folder"

    # Into a folder chosen with /D= whose parent is not there: the uninstall
    # removes the parent the installer made, and only an empty one it made.
    mkdir "$drive_c/Kept"
    for parent in Games Kept; do
      install "/D=C:\\$parent\\Velmaro"
      [ "$status" = 0 ] || fail "the installer into C:\\$parent\\Velmaro failed with status $status"
      [ -s "$drive_c/$parent/Velmaro/velmaro.exe" ] || fail "nothing installed in C:\\$parent\\Velmaro"
      uninstall_from "$drive_c/$parent/Velmaro"
    done
    [ ! -e "$drive_c/Games" ] || fail "the folder C:\\Games the installer made is still there"
    [ -d "$drive_c/Kept" ] || fail "the folder C:\\Kept that was there before is gone"
    echo "a folder made for /D= is removed with it, one that was there is kept"

    # A file that cannot be written half-way through (a folder where a picture
    # goes): the install fails and takes back what it had put in place.
    mkdir -p "$drive_c/Broken/Velmaro/${pictures[2]}"
    install "/D=C:\\Broken\\Velmaro"
    [ "$status" = 2 ] || fail "the installer with ${pictures[2]} unwritable ended with status $status, not 2"
    left=$(ls "$drive_c/Broken/Velmaro" | tr '\n' ' ')
    [ "$left" = "${pictures[2]} " ] || fail "the failed install left $left"
    [ ! -e "$shortcut" ] || fail "the failed install left its shortcut"
    ! has_entry || fail "the failed install left an Apps entry"
    echo "a failed install leaves nothing behind"
    ;;

  upgrade)
    for earlier in "$here"/installer_earlier/*.txt; do
      earlier=$(basename "$earlier" .txt)
      lay_down_earlier "$earlier"
      made=$(entry_value MadeFolder)
      # Over the earlier install, then the same installer again: a repair.
      for run_number in 1 2; do
        install
        [ "$status" = 0 ] || fail "the installer over $earlier (run $run_number) ended with status $status"
        installed_in "$default_folder"
        [ "$(entry_value MadeFolder)" = "$made" ] ||
          fail "the record of the folder the install made became \"$(entry_value MadeFolder)\", not \"$made\""
      done
      echo "over the install of $earlier, twice: upgraded in place, then repaired"
      uninstall_from "$default_folder"
      if [ -n "$made" ]; then
        [ ! -e "$(unix_path "$made")" ] || fail "$made, which the earlier install made, is still there"
      fi
    done

    # A failed upgrade (a folder where the last picture goes) puts the
    # earlier install back as it was: its files, its shortcut, its entry.
    lay_down_earlier 9dfd063
    rm "$default_folder/${shipped[-1]}"
    mkdir "$default_folder/${shipped[-1]}"
    before=$(state "$default_folder")
    install
    [ "$status" = 2 ] || fail "the upgrade with ${shipped[-1]} unwritable ended with status $status, not 2"
    after=$(state "$default_folder")
    [ "$after" = "$before" ] || fail "the failed upgrade changed the earlier install: $(diff <(echo "$before") <(echo "$after"))"
    echo "a failed upgrade leaves the earlier install as it was"
    run_to_box "Velmaro Setup" "$setup"
    message=$(cat "$scratch/box")
    echo "the box says: $message; status $status"
    [ "$status" = 2 ] || fail "the upgrade with its windows ended with status $status, not 2"
    [ "$message" = "Velmaro cannot be installed: $(windows_path "$default_folder")\\${shipped[-1]} cannot be written." ] ||
      fail "the box does not say which file failed: $message"
    [ "$(state "$default_folder")" = "$before" ] || fail "the failed upgrade with its windows changed the earlier install"
    rmdir "$default_folder/${shipped[-1]}"
    install
    [ "$status" = 0 ] || fail "the installer over the earlier install after the failure ended with status $status"
    installed_in "$default_folder"
    uninstall_from "$default_folder"

    # Into an existing empty folder, then again into it.
    mkdir -p "$drive_c/Empty/Velmaro"
    for run_number in 1 2; do
      install "/D=C:\\Empty\\Velmaro"
      [ "$status" = 0 ] || fail "the installer into an existing empty folder ended with status $status (run $run_number)"
      installed_in "$drive_c/Empty/Velmaro"
    done
    uninstall_from "$drive_c/Empty/Velmaro"
    [ -d "$drive_c/Empty" ] || fail "the folder C:\\Empty that was there before is gone"
    echo "installed into an existing empty folder"
    ;;

  running)
    install
    [ "$status" = 0 ] || fail "the installer failed with status $status"
    start_game "$default_folder"
    before=$(state "$default_folder")
    # Installed again while the game runs: velmaro.exe is in use, so the
    # install fails, says so in its status, and changes nothing.
    install
    [ "$status" = 2 ] || fail "the installer over a running game ended with status $status, not 2"
    [ "$(state "$default_folder")" = "$before" ] || fail "the failed install over the running game changed the install"
    echo "installing over the running game fails and leaves the install as it was"
    # Uninstalled while it runs: the uninstaller's copy refuses, removes
    # nothing and keeps the entry; run in place (_?=), its status says so.
    wine "$default_folder/uninstall.exe" /S || fail "the uninstaller could not be started"
    wait_until 60 uninstaller_done || fail "the uninstaller's copy still runs after a minute"
    [ "$(state "$default_folder")" = "$before" ] || fail "the uninstall while the game runs changed the install"
    status=0
    wine "$default_folder/uninstall.exe" /S "_?=$(windows_path "$default_folder")" || status=$?
    [ "$status" = 2 ] || fail "the uninstall while the game runs ended with status $status, not 2"
    [ "$(state "$default_folder")" = "$before" ] || fail "the uninstall in place while the game runs changed the install"
    run_to_box "Velmaro Uninstall" "$default_folder/uninstall.exe"
    echo "the box says: $(cat "$scratch/box")"
    [ "$(cat "$scratch/box")" = "Velmaro is running from $(windows_path "$default_folder") and cannot be uninstalled. Close the game and uninstall it again." ] ||
      fail "the box does not say the game is running"
    [ "$(state "$default_folder")" = "$before" ] || fail "the uninstall with its windows while the game runs changed the install"
    echo "uninstalling while the game runs removes nothing, keeps the entry, ends with status 2 and says why"
    kill "$game_pid"
    game_status 20
    uninstall_from "$default_folder"

    # The uninstaller that starts the uninstall's copy may still hold
    # uninstall.exe when the copy comes to remove it: so that it cannot be
    # deleted yet, or so that it goes only once let go of. Either way the
    # folder goes with it, once it is let go of.
    for way in open deletable; do
      install "/D=C:\\Held\\Velmaro"
      [ "$status" = 0 ] || fail "the installer into C:\\Held\\Velmaro failed with status $status"
      wine "$PROBE" hold 'C:\Held\Velmaro\uninstall.exe' 3 $way >"$scratch/held" 2>/dev/null &
      wait_until 30 grep -q held "$scratch/held" || fail "the uninstaller could not be held"
      uninstall_from "$drive_c/Held/Velmaro"
      [ ! -e "$drive_c/Held" ] || fail "the folder C:\\Held the installer made is still there"
      echo "an uninstaller held $way a moment goes with its folder"
    done
    ;;

  long_folder)
    # At the limit: $INSTDIR\uninstall.exe.old, written by a repair, is
    # 259 characters.
    folder=$(long_folder 241)
    for run_number in 1 2; do
      install "/D=$folder"
      [ "$status" = 0 ] || fail "the installer into a folder of 241 characters ended with status $status (run $run_number)"
      installed_in "$(unix_path "$folder")"
    done
    uninstall_from "$(unix_path "$folder")"
    rm -rf "$drive_c/Long"
    echo "a folder of 241 characters installs, plays and is repaired"
    for length in 242 267; do
      folder=$(long_folder $length)
      install "/D=$folder"
      [ "$status" = 2 ] || fail "the installer into a folder of $length characters ended with status $status, not 2"
      [ ! -e "$drive_c/Long" ] || fail "the refused install left $(find "$drive_c/Long" | tail -n 1)"
      [ ! -e "$shortcut" ] || fail "the refused install left its shortcut"
      ! has_entry || fail "the refused install left an Apps entry"
      echo "a folder of $length characters (its longest file $((length + 14))) is refused, nothing written"
    done
    ;;

  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
