#!/bin/sh
# quillbox open, color, font.
. "$(dirname "$0")/lib.sh" "$1"
nl='
'
steps escape <<'END'
keys "{ESC}"
END

check "color prints the chosen colour" 0 "#FF8000" -- color --color "#FF8000" --script ok
check "color cancelled prints nothing" 1 "" -- color --script escape
check "color refuses a malformed colour" 255 "" "--color takes #RRGGBB" -- color --color red --script ok
check "font prints face, size with style, colour" 0 "MS Sans Serif${nl}12 bold${nl}#000000" -- font --size 12 --bold --script ok
check "font cancelled prints nothing" 1 "" -- font --script escape
check "open refuses a filter without patterns" 255 "" "--filter takes NAME=PATTERNS" -- open --filter Tables --script ok
check "open cancelled prints nothing" 1 "" -- open --script escape

finish
