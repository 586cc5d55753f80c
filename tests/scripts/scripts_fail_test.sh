#!/usr/bin/env bash
# The project's scripts fail whenever a step of theirs fails: scripts/test
# when any build's set-up, configure, build or test run fails, scripts/fuzz
# when a target finds a fault, .ci/run when any of its steps fails; and each
# succeeds when every step does. They run in a copy of the project whose
# cmake, ctest, package tools and npm are stand-ins on PATH that record
# each call and fail the one the case names.
# Usage: scripts_fail_test.sh SOURCE
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/project
mkdir -p "$root/tests/web" "$scratch/bin"
cp -R "$source/scripts" "$source/.ci" "$source/fuzz" "$root/"
cp "$source/tests/web/package-lock.json" "$root/tests/web/"

# Each stand-in logs "TOOL STEP FOLDER" and fails when $FAIL is "STEP FOLDER".
cat >"$scratch/bin/stand-in" <<'STANDIN'
#!/usr/bin/env bash
tool=$(basename "$0") step="" folder=""
args=("$@")
for i in "${!args[@]}"; do
  case "${args[$i]}" in
    --build) step=build folder=${args[$((i + 1))]} ;;
    -B) [ -n "$step" ] || step=configure folder=${args[$((i + 1))]} ;;
    --test-dir) folder=${args[$((i + 1))]} ;;
  esac
done
case $tool in
  ctest) step=test; [ -n "$folder" ] || folder=$PWD ;;
  dpkg-query) [ -n "${MISSING:-}" ] && exit 1; printf '%s install ok installed\n' "${args[@]:2}"; exit 0 ;;
  apt-get) step=apt-get folder=/ ;;
  npm) step=npm folder=/ ;;
  node) exit 0 ;;
  cmake) [ -n "$step" ] || exit 0; [ "$step" = configure ] && mkdir -p "$folder" ;;
esac
folder=$(basename "$folder")
echo "$tool $step $folder" >>"$LOG"
# The fuzz build leaves two targets that find a fault when asked to.
if [ "$step $folder" = "build build-fuzz" ]; then
  mkdir -p "${args[1]}/fuzz/targets"
  for target in first second; do
    printf '#!/bin/sh\necho "fuzz_%s fuzz %s" >>"$LOG"\n[ "$FAIL" != "fuzz %s" ]\n' "$target" "$target" "$target" \
      >"${args[1]}/fuzz/targets/fuzz_$target"
    chmod +x "${args[1]}/fuzz/targets/fuzz_$target"
  done
fi
[ "$step $folder" != "${FAIL:-}" ]
STANDIN
chmod +x "$scratch/bin/stand-in"
for tool in cmake ctest dpkg-query apt-get npm node sudo; do
  ln -s stand-in "$scratch/bin/$tool"
done

failures=0
# check WANT "SCRIPT [ARG]" FAIL [MISSING]: SCRIPT ends with status 0
# (WANT=0), or (WANT=fails) reaches the step FAIL, which fails, and then
# ends with another status.
check() {
  local want=$1 script=$2 fail=$3 missing=${4:-} status=0 reached=yes
  local words
  read -ra words <<<"$script"
  rm -rf "$root"/build* "$root/tests/web/node_modules"
  : >"$scratch/log"
  (cd "$scratch" && PATH="$scratch/bin:$PATH" LOG="$scratch/log" FAIL="$fail" MISSING="$missing" CI=true \
     VELMARO_JOBS=1 "$root/${words[0]}" "${words[@]:1}" </dev/null >"$scratch/out" 2>&1) || status=$?
  [ -z "$fail" ] || grep -q " $fail\$" "$scratch/log" || reached=no
  if { [ "$want" = 0 ] && [ "$status" -ne 0 ]; } ||
     { [ "$want" = fails ] && { [ "$status" -eq 0 ] || [ "$reached" = no ]; }; }; then
    echo "FAIL: $script with \"$fail\" failing${missing:+ and packages missing}: status $status," \
         "the failing step reached: $reached; its steps:"
    sed 's/^/  /' "$scratch/log"
    tail -n 5 "$scratch/out" | sed 's/^/  | /'
    failures=$((failures + 1))
  else
    echo "ok: $script with \"${fail:-nothing}\" failing${missing:+ and packages missing}: status $status"
  fi
}

check 0 scripts/test ""
for folder in build build-windows build-web; do
  grep -qx "ctest test $folder" "$scratch/log" || { echo "FAIL: scripts/test did not test $folder"; failures=$((failures + 1)); }
done
for folder in build build-windows build-web; do
  for step in configure build test; do
    check fails scripts/test "$step $folder"
  done
done
check fails scripts/test "npm /"
check fails scripts/test "apt-get /" missing
check 0 "scripts/test --native" ""
check 0 "scripts/test --sanitize --build-only" ""
if grep -q '^ctest' "$scratch/log" || ! grep -qx "cmake build build-sanitize" "$scratch/log"; then
  echo "FAIL: scripts/test --sanitize --build-only did not build build-sanitize alone:"
  sed 's/^/  /' "$scratch/log"
  failures=$((failures + 1))
fi
check fails "scripts/test --build-only" "build build-web"
check fails "scripts/test --native" "test build"
check fails "scripts/test --sanitize" "test build-sanitize"
check 0 scripts/fuzz ""
check 0 "scripts/fuzz --build-only" ""
check fails scripts/fuzz "fuzz first"
check fails scripts/fuzz "fuzz second"
check fails scripts/fuzz "build build-fuzz"
check 0 .ci/run ""
check fails .ci/run "test build-web"
check fails .ci/run "build build-sanitize"
check fails .ci/run "test build-sanitize"
check fails .ci/run "build build-fuzz"
check fails .ci/run "fuzz second"
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
