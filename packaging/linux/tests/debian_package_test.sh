#!/bin/sh
# Makes the Debian package from the build BUILD, checks it with lintian,
# installs it with apt-get as a minimal system would (without recommended
# packages), starts the installed game from an empty folder on a virtual X
# screen with a window manager (WITH_X_SESSION) and from its desktop entry
# APP_ID.desktop, and removes it again; whatever fails, the package is
# removed and the scratch folder deleted. Installing needs root: skipped
# (status 77) otherwise, and when a velmaro package is installed already,
# which it leaves alone.
# Usage: debian_package_test.sh BUILD APP_ID WITH_X_SESSION
set -eu
build=$1 id=$2 with_x_session=$3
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
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ]
field Depends | grep -q 'libqt6widgets6'
field Depends | grep -Eq '(^|, )qt6-qpa-plugins(,|$)'
[ "$(field Recommends)" = qt6-wayland ]

# No error and no warning, and every hardening flag in place (lintian tells
# those at the level of information).
lintian --display-info "$deb" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
if grep -E '^[EW]: |hardening-' "$work/lintian"; then
  echo "lintian finds the package wanting"; exit 1
fi

(cd "$work" && apt_get install --no-install-recommends "./${deb##*/}")
# shellcheck disable=SC2046 # the package's paths hold no spaces
"$here/installed_files_test.sh" /usr "$here/installed_files.txt" $(dpkg -L velmaro | grep '^/usr/')
"$with_x_session" "$here/start_from_empty_folder.sh" x11 pictures /usr/games/velmaro
entry=$(dpkg -L velmaro | grep "/applications/$id.desktop\$")
"$here/start_from_empty_folder.sh" offscreen pictures "entry:$entry"

apt_get purge velmaro
[ "$(state)" = not-installed ] || [ -z "$(state)" ]
[ ! -e "$entry" ]
