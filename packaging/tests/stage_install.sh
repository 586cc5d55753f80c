#!/bin/sh
# Installs the build BUILD under the prefix PREFIX into the empty staging
# folder STAGE, as a packager does with DESTDIR.
# Usage: stage_install.sh BUILD STAGE PREFIX
set -eu
rm -rf "$2"
DESTDIR="$2" cmake --install "$1" --prefix "$3"
