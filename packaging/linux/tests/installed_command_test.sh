#!/bin/sh
# The installed command as a person who is not root runs it: installed
# afresh into a folder of its own, started from an empty folder with an
# argument that holds a space and one that is a `*` (the game starts, and the
# program behind the command gets both as they were typed, inside the data
# folder), and with its data folder removed (one clear line, status 1). As
# root, the test runs as a user it makes for the purpose, and is skipped
# (status 77) when it cannot make one.
# Usage: installed_command_test.sh BUILD GAMES_DIR PROGRAM_DIR DATA_DIR
set -eu
build=$1 games=$2 program_dir=$3 data=$4
scratch=$(mktemp -d)
user=""
end() {
  status=$?
  [ -z "$user" ] || userdel "$user" 2>/dev/null || true
  rm -rf "$scratch"
  exit $status
}
trap end EXIT
trap 'exit 1' HUP INT TERM
chmod 755 "$scratch"
prefix=$scratch/installed
cmake --install "$build" --prefix "$prefix" >/dev/null
command=$prefix/$games/velmaro
mkdir "$scratch/empty" "$scratch/runtime"

as_user() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  user=velmaro-test-$$
  useradd --no-create-home --home-dir /nonexistent --shell /bin/sh "$user" 2>/dev/null || {
    user=""; echo "no user could be made to run the command as"; exit 77; }
  command -v runuser >/dev/null || { echo "runuser is not installed"; exit 77; }
  as_user() { runuser -u "$user" -- "$@"; }
  chown "$user" "$scratch/runtime"
fi
chmod 700 "$scratch/runtime"
echo "running the command as $(as_user id -un)"

# run OUT ARG...: the command from the empty folder; its status in $status.
run() {
  out=$1
  shift
  status=0
  (cd "$scratch/empty" && as_user env HOME=/nonexistent XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
     VELMARO_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$command" "$@") >"$scratch/$out.out" 2>"$scratch/$out.err" ||
    status=$?
  echo "$out: status $status, stdout \"$(cat "$scratch/$out.out")\", stderr \"$(cat "$scratch/$out.err")\""
}

run game "two words" "*"
[ "$status" -eq 0 ] && [ "$(cat "$scratch/game.out")" = "first frame" ] && [ ! -s "$scratch/game.err" ] ||
  { echo "FAIL: the game did not start as it should"; exit 1; }

# The program behind the command, in place of the game: it says where it
# runs and what it was given, one argument a line.
program=$prefix/$program_dir/velmaro
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\n' >"$program"
run arguments "two words" "*" ""
printf '%s\n' "$(cd "$prefix/$data" && pwd)" "two words" "*" "" >"$scratch/wanted"
[ "$status" -eq 0 ] && cmp -s "$scratch/wanted" "$scratch/arguments.out" ||
  { echo "FAIL: the program was not given its arguments as typed, in $prefix/$data"; exit 1; }

rm -rf "${prefix:?}/$data"
run no-data
[ "$status" -eq 1 ] && [ ! -s "$scratch/no-data.out" ] && [ "$(wc -l <"$scratch/no-data.err")" -eq 1 ] &&
  grep -q "^velmaro: the folder of the game's pictures, $prefix/$data, is missing" "$scratch/no-data.err" ||
  { echo "FAIL: no clear message and status 1 without the data folder"; exit 1; }
echo "PASS"
