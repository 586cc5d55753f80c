#!/bin/sh
# Installs the build BUILD into the empty staging folder STAGE, once under
# each PREFIX, all of them inside STAGE.
# Usage: stage_install.sh BUILD STAGE PREFIX...
set -eu
build=$1 stage=$2
shift 2
rm -rf "$stage"
for prefix in "$@"; do
  cmake --install "$build" --prefix "$prefix"
done
