# quillbox progress fed through a pipe, headless: the feed, the end of input,
# Cancel (the feeder gets SIGPIPE), the options, and what gets repainted.
. "$(dirname "$0")/lib.sh"

# A feed of 1,000 updates, a percentage and a text each, written whole before
# the dialog starts reading; feed_then_idle keeps the pipe open afterwards
# with empty lines (ignored) until the pipe is closed on it.
seq 1 1000 | awk '{ print int($1 / 10); print "# File " $1 }' > "$work/feed1000"
feed_then_idle() { cat "$1"; while echo; do sleep 0.05; done; }

# pipe_check LABEL CODE FEEDER_CODE FEED_COMMAND [STDERR_PART] -- ARGS...
# Runs FEED_COMMAND | quillbox --headless ARGS and checks both exit codes
# (141 is death by SIGPIPE) and that nothing was printed.
pipe_check() {
    label=$1 code=$2 feeder_code=$3 feed=$4; shift 4
    errpart=""
    if [ "$1" != "--" ]; then errpart=$1; shift; fi
    shift
    prefix=$(mktemp -d "$work/prefix-XXXXXX")
    codes=$(cd "$work" && { { sh -c "$feed"; echo "feeder=$?" >&3; } | { "$QUILLBOX" --prefix "$prefix" --headless "$@" >"$work/out" 2>"$work/err"; echo "got=$?" >&3; }; } 3>&1)
    got=$(echo "$codes" | sed -n 's/^got=//p') fed=$(echo "$codes" | sed -n 's/^feeder=//p')
    if [ "$got" != "$code" ] || [ "$fed" != "$feeder_code" ] || [ -s "$work/out" ]; then
        echo "FAIL $label: exit $got (wanted $code), feeder $fed (wanted $feeder_code)"
        echo "  stdout: $(cat "$work/out")"
        echo "  stderr: $(cat "$work/err")"
        failures=$((failures + 1))
        return
    fi
    passes_stderr "$label" "$errpart" && echo "ok   $label"
}

steps after1000 <<'END'
expect text 101 "File 1000"
expect text 102 "100%"
click "Cancel"
END
export QUILLBOX_TEST_FEED="$work/feed1000"
idle_feed='. '"$work"'/idle.sh'
cat > "$work/idle.sh" <<'END'
cat "$QUILLBOX_TEST_FEED"; while echo; do sleep 0.05; done
END
pipe_check "1,000 updates, then Cancel: exit 1, the feeder gets SIGPIPE" 1 141 "$idle_feed" -- progress --script after1000
pipe_check "the end of input ends it: exit 0" 0 0 "cat $work/feed1000" -- progress

steps options <<'END'
expect caption "Copying"
expect text 101 "Starting"
expect text 102 "30%"
close
END
pipe_check "--title, --text and --percentage start the dialog" 1 141 "while echo; do sleep 0.05; done" -- \
    progress --title Copying --text Starting --percentage 30 --script options

steps pulsate <<'END'
expect text 102 ""
expect visible 2 0
expect enabled 2 0
END
pipe_check "--pulsate shows no percentage, --no-cancel no Cancel" 0 0 "echo 50; sleep 0.5" -- \
    progress --pulsate --no-cancel --script pulsate

printf '10\n50\n100\n' > "$work/tohundred"
export QUILLBOX_TEST_FEED="$work/tohundred"
pipe_check "--auto-close ends at 100 before the input does" 0 141 "$idle_feed" -- progress --auto-close

steps parsed <<'END'
expect text 102 "42%"
expect text 101 "a # in the text"
close
END
printf '42.9\nnot a number\n-5\n#  a # in the text  \n' > "$work/mixed"
export QUILLBOX_TEST_FEED="$work/mixed"
pipe_check "a number's integer part counts; other lines are ignored" 1 141 "$idle_feed" -- progress --script parsed

pipe_check "--percentage out of range is refused" 255 0 "true" "--percentage takes an integer from 0 to 100" -- \
    progress --percentage 150
printf '# caf\351\n' > "$work/latin1"
pipe_check "input that is not UTF-8 stops it" 255 0 "cat $work/latin1" "standard input" -- progress

# After the first frame only the control whose content changed is painted:
# the bar for a number, the text line for a text, never the button nor the
# whole dialog. (How many updates reach one frame depends on the machine's
# speed, so the count of repaints is not checked.)
prefix=$(mktemp -d "$work/prefix-XXXXXX")
(echo 10; sleep 0.2; echo 20; sleep 0.2; echo "# text"; sleep 0.2) |
    QUILLBOX_TRACE=paint "$QUILLBOX" --prefix "$prefix" --headless progress 2>"$work/trace"
later=$(tail -n +5 "$work/trace" | grep -v ' part ')
if [ "$(echo "$later" | grep -c 'STATIC #101')" -le 1 ] && ! echo "$later" | grep -q -e BUTTON -e '#32770'; then
    echo "ok   only what changed is repainted"
else
    echo "FAIL only what changed is repainted:"; cat "$work/trace"
    failures=$((failures + 1))
fi
finish
