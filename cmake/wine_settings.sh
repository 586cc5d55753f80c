# What every Wine program the tests start runs with, sourced by
# run-under-wine and by the window tests' session before they start any.
#
# Wine maps the page it shares with its server at a fixed address below
# 2 GB, and Debian's Wine has no preloader to keep that address free: Linux
# places the loader's heap at random in the gigabyte above the loader, and
# about one start in four thousand the heap lies on that page, so that the
# program ends with status 1 before it runs. With address randomisation off
# the heap follows the loader and stays clear of it. The sourcing script
# starts again with it off, and every Wine program it starts inherits that.
if (( (0x$(cat /proc/self/personality) & 0x40000) == 0 )); then
  exec setarch -R "$BASH" "$0" "$@"
fi

export WINEDEBUG=-all WINEARCH=win64
# No offer to install Mono or Gecko, which neither the game nor the test
# programs need, and no menu entries in this machine's desktop for the
# shortcuts that Windows programs make.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
