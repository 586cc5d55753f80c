#!/bin/sh
# The files under the installation PREFIX are exactly those LIST names, no
# more and no fewer, and the ones it marks "x" (and only those) can be run.
# Usage: installed_files_test.sh PREFIX LIST
set -eu
prefix=$1 list=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
grep -v '^#' "$list" | sort >"$scratch/wanted"
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort | while IFS= read -r file; do
  if [ -x "$file" ]; then echo "$file x"; else echo "$file"; fi
done) >"$scratch/placed"
if ! diff -u "$scratch/wanted" "$scratch/placed"; then
  echo "FAIL: the installation under $prefix does not place the files $list names (- wanted, + placed)"
  exit 1
fi
echo "PASS: $(wc -l <"$scratch/placed") files, as listed"
