# quillbox progress on a real X display (Xvfb, through SDL2): fed 1,000
# updates by a pipe, shown, then cancelled with Escape typed by xdotool; the
# feeder gets SIGPIPE. Skipped without Xvfb or xdotool.
. "$(dirname "$0")/lib.sh"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool is not installed: skipped"
    exit 77
fi
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "FAIL Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

seq 1 1000 | awk '{ print int($1 / 10); print "# File " $1 }' > "$work/feed"
steps shown <<'END'
expect text 101 "File 1000"
expect text 102 "100%"
END
title="Progress under X $$"
prefix=$(mktemp -d "$work/prefix-XXXXXX")
{ { cat "$work/feed"; while echo; do sleep 0.05; done; echo "feeder=$?" >"$work/feeder"; } |
    "$QUILLBOX" --prefix "$prefix" progress --title "$title" --script "$work/shown" >"$work/out" 2>"$work/err"
  echo "$?" >"$work/code"; } 2>/dev/null &
window=$(timeout 10 xdotool search --sync --name "$title" | head -n 1)
if [ -z "$window" ]; then
    echo "FAIL the progress dialog did not appear: $(cat "$work/err")"; exit 1
fi
sleep 0.3 # the steps check what the feed set, then a person's turn comes
xdotool windowfocus --sync "$window" key --window "$window" Escape 2>/dev/null
for _ in $(seq 100); do [ -s "$work/code" ] && break; sleep 0.05; done
code=$(cat "$work/code" 2>/dev/null)
if [ "$code" = 1 ] && [ ! -s "$work/out" ]; then
    echo "ok   shown under X, fed 1,000 updates, Escape exits 1"
else
    echo "FAIL exit ${code:-none} (wanted 1): $(cat "$work/err")"; failures=$((failures + 1))
fi
finish
