#!/bin/sh
# Runs COMMAND in an X session of its own: a virtual screen (Xvfb, on a
# display number it picks itself, so that sessions can run side by side)
# managed by openbox, a reparenting window manager. DISPLAY names it for
# COMMAND, whose Qt programs open their windows there; OPENBOX_CONFIG names
# the session's own copy of openbox's configuration, which COMMAND may change
# and have openbox read again with `openbox --reconfigure`. The screen and
# openbox end with COMMAND, whatever happens; the status is COMMAND's.
# VELMARO_XVFB_SCREEN, when set, is the screen's size and depth (Xvfb's
# -screen, 1024x768x24 unless told).
# Usage: with_openbox.sh COMMAND [ARG...]
set -eu
[ $# -gt 0 ] || { echo "usage: with_openbox.sh COMMAND [ARG...]" >&2; exit 2; }
for tool in Xvfb openbox xprop; do
  command -v $tool >/dev/null || { echo "with_openbox.sh: $tool is not installed" >&2; exit 2; }
done

session=$(mktemp -d)
xvfb="" wm=""
end_session() {
  status=$?
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$session"
  exit $status
}
trap end_session EXIT
trap 'exit 1' HUP INT TERM

# Starts the screen and openbox; false, with both stopped again, when either
# does not come up. Xvfb writes its display number to the descriptor once it
# accepts clients; openbox manages the screen once the root window names it
# as the window manager.
start_session() {
  rm -f "$session/display"
  Xvfb -displayfd 3 -screen 0 "${VELMARO_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$session/display" \
    >"$session/xvfb.log" 2>&1 &
  xvfb=$!
  waited=0
  until grep -q '^[0-9][0-9]*$' "$session/display" 2>/dev/null; do
    kill -0 "$xvfb" 2>/dev/null && [ $waited -lt 300 ] || return 1
    sleep 0.1; waited=$((waited + 1))
  done
  DISPLAY=:$(tr -d '\n' <"$session/display")
  export DISPLAY
  waited=0
  until xprop -root >/dev/null 2>&1; do
    kill -0 "$xvfb" 2>/dev/null && [ $waited -lt 300 ] || return 1
    sleep 0.1; waited=$((waited + 1))
  done
  cp /etc/xdg/openbox/rc.xml "$OPENBOX_CONFIG"
  openbox --sm-disable --config-file "$OPENBOX_CONFIG" >"$session/openbox.log" 2>&1 &
  wm=$!
  waited=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm" 2>/dev/null && [ $waited -lt 300 ] || return 1
    sleep 0.1; waited=$((waited + 1))
  done
}
stop_session() {
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  wm="" xvfb=""
}

OPENBOX_CONFIG="$session/rc.xml"
export OPENBOX_CONFIG
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# A screen that another session's server took from under it, or that went
# as it came up, or that openbox could not open (seen once, three times
# within a second, on a busy machine), is started again after a second:
# four times more at most. What each try's server and openbox said is kept.
tries=0
until start_session; do
  stop_session
  tries=$((tries + 1))
  { echo "try $tries, display ${DISPLAY:-none}:"; cat "$session/xvfb.log" "$session/openbox.log"; } \
    >>"$session/tries.log" 2>/dev/null
  if [ $tries -ge 5 ]; then
    echo "with_openbox.sh: the X session did not start" >&2
    cat "$session/tries.log" >&2
    exit 1
  fi
  sleep 1
done

"$@"
