# What the tests of the game's window under openbox share, sourced by each
# once it has set `program` and `folder`: the game started in its folder
# (its standard error in $scratch/stderr), its window found by its caption,
# frame(), the window manager's frame around it, within_ten_seconds and
# esc_ends_the_game. On exit the game is ended and the scratch folder
# removed, keeping the status.
scratch=$(mktemp -d)
game=""
end() {
  status=$?
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  rm -rf "$scratch"
  exit $status
}
trap end EXIT
trap 'exit 1' HUP INT TERM

(cd "$folder" && exec "$program") 2>"$scratch/stderr" &
game=$!
# Asked again until it is shown: a window that goes while xdotool walks the
# tree (the game's own, as it starts) makes it stop with an X error.
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Velmaro$' 2>/dev/null | head -n 1)
  [ -z "$window" ] || break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window named Velmaro"; exit 1; }

# The window manager's frame: the child of the root window that holds the
# game's window; the game's window itself while it is not framed.
frame() {
  w=$window
  while :; do
    tree=$(xwininfo -tree -id "$w")
    parent=$(echo "$tree" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    root=$(echo "$tree" | sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p')
    [ "$parent" = "$root" ] && break
    w=$parent
  done
  echo "$w"
}

# Waits up to TENTHS tenths of a second for a true CONDITION.
within() {
  tries=0
  until eval "$2"; do
    tries=$((tries + 1))
    [ $tries -lt "$1" ] || return 1
    sleep 0.1
  done
}
within_ten_seconds() { within 100 "$1"; }

# Esc, sent as a key press, ends the game with status 0; its errors are shown.
esc_ends_the_game() {
  xdotool windowactivate --sync "$window" key Escape
  status=0
  within_ten_seconds '! kill -0 "$game" 2>/dev/null' || { echo "Esc did not end the game"; exit 1; }
  wait "$game" || status=$?
  game=""
  cat "$scratch/stderr"
  [ "$status" -eq 0 ] || { echo "the game ended with status $status"; exit 1; }
}
