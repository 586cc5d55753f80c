#!/bin/sh
# Every C++ file of the project is as the project's formatting
# (.clang-format) writes it; the files that drift are listed.
# Usage: formatting_test.sh CLANG_FORMAT SOURCE_FOLDER
clang_format=$1 source=$2
cd "$source" || exit 1
if [ -e .git ]; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find src tests bench fuzz packaging -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
# All of them in one run, which names each place that drifts; a run that
# fails naming none (an unreadable file, a broken .clang-format) fails too.
report=$("$clang_format" --dry-run --Werror $files 2>&1 >/dev/null)
status=$?
drifted=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$drifted" ]; then
  echo "FAIL: not as .clang-format writes them (run $clang_format -i on them):"
  for file in $drifted; do echo "  $file"; done
  exit 1
fi
if [ $status -ne 0 ]; then
  echo "FAIL: $clang_format failed: $report"
  exit 1
fi
echo "$(echo "$files" | wc -w) files as .clang-format writes them"
