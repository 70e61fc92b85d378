#!/bin/sh
# The options every dialog subcommand shares, and their errors.
# (--position is the dialog's top-left corner on the screen, for every dialog.)
. "$(dirname "$0")/lib.sh" "$1"

steps placed <<'END'
expect offset 40 30
click "OK"
END
check "--position places the dialog" 0 "apple" -- list --position 40,30 apple --script placed
check "--position=X,Y" 0 "apple" -- list --position=40,30 apple --script placed
steps cornered <<'END'
expect position 0 0
click "OK"
END
check "--position 0,0 is the screen's corner, not the host window's" 0 "apple" -- list --position 0,0 apple --script cornered
check "a position off the screen keeps the dialog on it" 0 "x" -- entry --position -5,-5 --entry-text x --script cornered
steps colour_placed <<'END'
expect caption "Pick"
expect position 30 40
click "OK"
END
check "color takes --title and --position" 0 "#000000" -- color --title Pick --position 30,40 --script colour_placed
steps font_titled <<'END'
expect caption "Typeface"
expect centred
click "OK"
END
check "font takes --title and is centred without --position" 0 "MS Sans Serif
10
#000000" -- font --title Typeface --script font_titled
check "a bad --position" 255 "" "--position takes X,Y" -- list --position 40 apple --script ok
check "--3d" 0 "x" -- entry --3d --entry-text x --script ok

check "--snapshot writes a picture" 0 "apple" -- list --snapshot pic.png apple --script ok
if ! [ -s "$work/pic.png" ] || [ "$(head -c 4 "$work/pic.png" | tail -c 3)" != "PNG" ]; then
    echo "FAIL --snapshot wrote no PNG"; failures=$((failures + 1))
fi
check "--snapshot into a folder that is not there" 255 "" "--snapshot" -- entry --snapshot nothere/pic.png --script ok

check "an unknown option" 255 "" "unknown option --colour (quillbox entry --help)" -- entry --colour red --script ok
check "an option without its value" 255 "" "--title needs a value" -- entry --script ok --title
check "a flag with a value" 255 "" "--wide takes no value" -- list --wide=yes a --script ok
check "a list option on an entry" 255 "" "unknown option --sort" -- entry --sort none --script ok
check "a bad --timeout" 255 "" "--timeout takes a number of seconds" -- entry --timeout soon
check "a missing script" 255 "" "cannot open the script" -- entry --script nothere.txt
steps bogus <<'END'
click "OK"
dance
END
check "a line that is no robot step" 255 "" "bogus:2: \"dance\" is no robot step" -- entry --script bogus
steps early <<'END'
click "OK"
click "OK"
END
check "steps left when the dialog ends" 255 "" "1 step(s) were left" -- entry --script early
steps short <<'END'
keys "abc"
END
check "steps that run out headless" 255 "" "the steps ran out" -- entry --script short
check "-- ends the options" 0 "--wide" -- list --script ok -- --wide
check "--help documents a subcommand" 0 "$("$QUILLBOX" list --help)" -- list --help
check "--help after other options" 0 "$("$QUILLBOX" list --help)" -- list --wide --help
if ! "$QUILLBOX" list --help | grep -q -- "--print-column" && ! "$QUILLBOX" columns --help | grep -q -- "--print-column"; then
    echo "FAIL columns --help lacks --print-column"; failures=$((failures + 1))
fi
finish
