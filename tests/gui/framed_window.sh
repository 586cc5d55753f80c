# What the tests of the game's window under openbox share, sourced by each
# once it has set `program` and `folder`: the game started in its folder
# (its standard error in $scratch/stderr), its window found by its caption,
# and frame(), the window manager's frame around it. On exit the game is
# ended and the scratch folder removed, keeping the status.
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
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmaro$' | head -n 1)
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
