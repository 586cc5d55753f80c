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
drifted=""
for file in $files; do
  "$clang_format" --dry-run --Werror "$file" >/dev/null 2>&1 || drifted="$drifted $file"
done
if [ -n "$drifted" ]; then
  echo "FAIL: not as .clang-format writes them (run $clang_format -i on them):"
  for file in $drifted; do echo "  $file"; done
  exit 1
fi
echo "$(echo "$files" | wc -w) files as .clang-format writes them"
