#!/bin/sh
# Makes the Debian package from the build BUILD, installs it with apt-get,
# starts the installed game from its desktop entry APP_ID.desktop and removes
# it again; whatever fails, the package is removed and the scratch folder
# deleted. Installing needs root: skipped (status 77) otherwise, and when a
# velmaro package is installed already, which it leaves alone.
# Usage: debian_package_test.sh BUILD APP_ID
set -eu
build=$1 id=$2
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
command -v apt-get >/dev/null || skip "no apt-get here"
state() { dpkg-query -W -f='${db:Status-Status}' velmaro 2>/dev/null || true; }
case $(state) in "" | not-installed) ;; *) skip "a velmaro package is installed already" ;; esac

# Waits for the package database while another apt or dpkg holds it.
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"; }

work=$(mktemp -d)
cleanup() {
  status=$?
  case $(state) in
    "" | not-installed) ;;
    *) apt_get purge velmaro >/dev/null || status=1 ;;
  esac
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work"
set -- "$work"/velmaro_*.deb
[ -f "$1" ] || { echo "cpack made no velmaro_*.deb"; exit 1; }
deb=$1
dpkg-deb --info "$deb"
[ "$(dpkg-deb -f "$deb" Section)" = games ]
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6'

(cd "$work" && apt_get install --no-install-recommends "./${deb##*/}")
entry=$(dpkg -L velmaro | grep "/applications/$id.desktop\$")
"$here/start_from_entry.sh" in-data-folder "" "$entry"
"$here/start_from_entry.sh" elsewhere "" "$entry"

apt_get purge velmaro
[ "$(state)" = not-installed ] || [ -z "$(state)" ]
[ ! -e "$entry" ]
