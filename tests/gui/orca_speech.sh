#!/usr/bin/env bash
# What the Orca screen reader says as a blind player plays, logged where
# Orca hands its words to speech: each key pressed, then the lines Orca
# spoke after it. Not a ctest: how long Orca takes to speak is its own, so
# the script waits a fixed time after each key and prints what came; a
# person reads the output.
#   qt PROGRAM FOLDER    the Qt window: a classic game on the board (Tab onto
#                        it, arrows, Return), then a giveaway opened with Пасс
#                        and a second Space
#   page PAGE_FOLDER     the page in Chromium: with the focus on a button,
#                        a classic game played by digits; then a game on the
#                        board, and Esc
# Runs in an X session (tests/x11/with_openbox.sh) on a session bus of its
# own, both of which it starts itself, with Debian's orca, speech-dispatcher
# and espeak-ng. Speech goes to ALSA's null device, in a scratch HOME.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 2 ] || { echo "usage: orca_speech.sh qt PROGRAM FOLDER | page PAGE_FOLDER" >&2; exit 2; }
if [ -z "${VELMARO_ORCA_SESSION:-}" ]; then
  VELMARO_ORCA_SESSION=1 exec "$here/../x11/with_openbox.sh" dbus-run-session -- "$0" "$@"
fi
for tool in orca speech-dispatcher espeak-ng xdotool; do
  command -v $tool >/dev/null || { echo "orca_speech.sh: $tool is not installed" >&2; exit 2; }
done

scratch=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

# Speech into ALSA's null device: without a sound card, speech-dispatcher
# would never say it is done, and Orca would wait after its first words.
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/home/.config
mkdir -p "$HOME/.config" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cp -r /etc/speech-dispatcher "$HOME/.config/speech-dispatcher"
echo 'AudioOutputMethod "alsa"' >>"$HOME/.config/speech-dispatcher/speechd.conf"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

# Orca, its debug log written a line at a time, so that nothing is lost
# when it is stopped. Not with --replace: that stops every other Orca of the
# user, those of other sessions too.
log=$scratch/orca.log
cat >"$scratch/orca_logged.py" <<'EOF'
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "b" not in mode:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_line_buffered
sys.argv = ["/usr/bin/orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
EOF
# Orca's words, one utterance a line, without its quotes and voice settings.
said() {
  grep -a 'SPEECH OUTPUT' "$log" 2>/dev/null | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{.*}$//" -e "s/ *$//" || true
}
said_count() { said | wc -l; }
wait_for_speech() {
  local what=$1 seconds=$2
  for ((i = 0; i < seconds * 5; i++)); do
    said | grep -qF -- "$what" && return 0
    sleep 0.2
  done
  echo "orca_speech.sh: Orca never said \"$what\"" >&2
  tail -n 30 "$scratch/orca.out" "$log" >&2
  said >&2
  return 1
}
/usr/bin/python3 "$scratch/orca_logged.py" "$log" >"$scratch/orca.out" 2>&1 &
pids+=($!)
wait_for_speech "Screen reader on" 60

# press KEY [LABEL]: the key to the window that has the focus; then what
# Orca said after it.
press() {
  local before
  before=$(said_count)
  xdotool key --clearmodifiers "$1"
  sleep "${PAUSE:-1.5}"
  echo "${2:-$1}:"
  said | tail -n +"$((before + 1))" | sed 's/^/  /'
}

case $1 in
  qt)
    program=$2 folder=$3
    (cd "$folder" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >/dev/null 2>&1 &
    pids+=($!)
    window=$(xdotool search --sync --onlyvisible --name '^Velmaro$' | head -n 1)
    xdotool windowactivate --sync "$window"
    sleep 2
    echo "== a classic game on the board"
    press space "Space (on Крестики-нолики)"
    for i in 1 2 3 4; do press Tab; done
    for key in Up Left Return Right Right Down Return Down Left Return Left Up Return; do press $key; done
    echo "== Поддавки, Пасс and a second Space"
    press shift+Tab "Shift+Tab"
    press shift+Tab "Shift+Tab"
    press space "Space (on Поддавки)"
    press Tab
    press Tab
    press space "Space (on Пасс)"
    press space "Space again"
    ;;
  page)
    folder=$2
    port_file=$scratch/port
    python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
open(sys.argv[2], "w").write(str(server.server_port))
server.serve_forever()' "$folder" "$port_file" >/dev/null 2>&1 &
    pids+=($!)
    until [ -s "$port_file" ]; do sleep 0.1; done
    no_sandbox=()
    [ "$(id -u)" -eq 0 ] && no_sandbox=(--no-sandbox)  # Chromium's sandbox cannot run as root
    chromium "${no_sandbox[@]}" --force-renderer-accessibility --user-data-dir="$scratch/chromium" --no-first-run \
      --no-default-browser-check --disable-gpu "http://127.0.0.1:$(cat "$port_file")/velmaro.html" \
      >/dev/null 2>&1 &
    pids+=($!)
    window=$(xdotool search --sync --onlyvisible --name 'Velmaro' | head -n 1)
    xdotool windowactivate --sync "$window"
    wait_for_speech "Velmaro" 60
    sleep 3
    echo "== a classic game by digits, the focus on a button"
    press Tab "Tab (onto Крестики-нолики)"
    press space "Space (on Крестики-нолики)"
    for digit in 5 1 2 3 4 6 7 8 9; do press $digit; done
    echo "== a new game on the board, then Esc"
    press space "Space (on Крестики-нолики)"
    for i in 1 2 3 4; do press Tab; done
    for key in Up Left Return Down; do press $key; done
    press Escape
    ;;
  *) echo "orca_speech.sh: unknown case $1" >&2; exit 2 ;;
esac
