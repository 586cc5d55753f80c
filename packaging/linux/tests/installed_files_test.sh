#!/bin/sh
# The files under the installation PREFIX are exactly those LIST names, no
# more and no fewer, and the ones it marks "x" (and only those) can be run.
# With PATHs, the files among them (under PREFIX) are those of the
# installation: a package's, in a prefix that holds others' too.
# Usage: installed_files_test.sh PREFIX LIST [PATH...]
set -eu
prefix=$1 list=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
grep -v '^#' "$list" | sort >"$scratch/wanted"
placed() {
  if [ $# -gt 0 ]; then
    for path in "$@"; do [ -d "$path" ] || echo "${path#"$prefix"/}"; done
  else
    (cd "$prefix" && find . ! -type d | sed 's|^\./||')
  fi
}
(cd "$prefix" && placed "$@" | sort | while IFS= read -r file; do
  if [ -x "$file" ]; then echo "$file x"; else echo "$file"; fi
done) >"$scratch/placed"
if ! diff -u "$scratch/wanted" "$scratch/placed"; then
  echo "FAIL: the installation under $prefix does not place the files $list names (- wanted, + placed)"
  exit 1
fi
echo "PASS: $(wc -l <"$scratch/placed") files, as listed"
