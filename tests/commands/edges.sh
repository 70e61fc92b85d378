#!/bin/sh
# Where Linux meets the layer: UTF-8 in and out, characters code page 1252
# cannot hold, input a dialog would cut, the check boxes' list, the prefix,
# and the files a snapshot goes to.
. "$(dirname "$0")/lib.sh" "$1"

# UTF-8 in, code page 1252 inside (what the steps compare), UTF-8 out.
steps zoe <<'END'
expect caption "Zoë’s €"
expect text 102 "Zoë € naïve"
keys "{END} ü€"
click "OK"
END
check "entry: UTF-8 text and title in, UTF-8 answer out" 0 "Zoë € naïve ü€" -- \
    entry --title "Zoë’s €" --entry-text "Zoë € naïve" --script zoe
steps koeln <<'END'
expect items 104 "Köln" "Zürich"
choose 104 "Zürich"
click "OK"
END
input "Zürich" "Köln"
check "list: UTF-8 items from standard input" 0 "Zürich" -- list --script koeln

# What code page 1252 cannot hold is refused before any dialog, naming it and where.
bad=$(printf 'Zo\353')
check "refused: an argument" 255 "" "argument 2: the character U+65E5 '日' (byte 0) has no Windows-1252 form" -- \
    list a 日本 --script ok
check "refused: an option" 255 "" "option --title: the character U+65E5 '日' (byte 3)" -- \
    entry --title "ab 日本" --script ok
check "refused: invalid UTF-8" 255 "" "option --text: invalid UTF-8 (byte 0xEB) at byte 2" -- \
    entry --text "$bad" --script ok
input "a" "b 日本"
check "refused: a line of standard input" 255 "" "line 2 of standard input: the character U+65E5 '日' (byte 2)" -- \
    list --script ok
printf 'keys "x"\nexpect text 102 "日本"\n' > "$work/cjk-steps"
check "refused: a line of the steps" 255 "" "line 2 of cjk-steps: the character U+65E5" -- \
    entry --script cjk-steps
printf 'QBDEBUG 1\nQBSETSTRINGVAR "A" "日本"\n' > "$work/cjk.qbs"
check "refused: a line of a script" 1 "" "line 2 of cjk.qbs: the character U+65E5" -- run cjk.qbs
check "text: UTF-8 operands and answer" 0 "Zoë, Zoë" -- text replace "Zoe, Zoe" e ë
check "text: a position counts characters" 0 "3" -- text search "Zoë €" ë
check "call: UTF-8 arguments, the transcript in UTF-8" 0 'QBSTRINGSTRIP => "€ Zoë"' -- call QBSTRINGSTRIP "  € Zoë " " " 0

# Input a dialog would cut is refused, naming the limit.
awk 'BEGIN { for (i = 1; i <= 100000; i++) print "item" i }' > "$work/stdin"
check "limit: 100,000 items" 255 "" "and a dialog's list holds at most 32,767: give fewer items" -- \
    list --sort none --script ok
long=$(awk 'BEGIN { while (n++ < 70000) printf "x" }')
check "limit: a 70,000-character item" 255 "" "item 2 has 70,000 characters, and an item holds at most 1,023" -- \
    multi a "$long" --script ok
check "limit: an entry text over 1,023" 255 "" "--text holds at most 1,023 characters, and this one has 1,024" -- \
    entry --text "$(awk 'BEGIN { while (n++ < 1024) printf "y" }')" --script ok
# 3,500 names fit a list (30,392 characters), not with their states (",0" each).
awk 'BEGIN { for (i = 1; i <= 3500; i++) print "name" i }' > "$work/stdin"
check "limit: more check boxes than the dialog holds" 255 "" "the dialog holds at most 32,767" -- checks --script ok
awk 'BEGIN { while (n++ < 40000) printf "z" }' > "$work/stdin"
check "limit: text over 32,767" 255 "" "standard input has 40000 characters, and a text holds at most 32,767" -- \
    text count - z
awk 'BEGIN { while (n++ < 1023) printf "y" }' > "$work/item"
check "limit: an item of exactly 1,023 is taken" 0 "1023" -- text count "$(cat "$work/item")" y

# Check boxes: as many as names, and Select All answers exactly the names.
steps all <<'END'
expect visible 201 1
expect visible 202 1
expect visible 203 0
click "Select All"
click "OK"
END
check "checks: two names, two boxes" 0 "A
B" -- checks A B --script all

# A prefix that cannot be created or written is refused before any dialog.
touch "$work/plain-file"
check "prefix: in /proc" 255 "" "the prefix /proc/nope cannot be created" -- --prefix /proc/nope entry --script ok
check "prefix: a device" 255 "" "the prefix /dev/null is not a folder" -- --prefix /dev/null entry --script ok
check "prefix: a file" 255 "" "is not a folder" -- --prefix "$work/plain-file" entry --script ok

# Snapshots: a device or a pipe is written in place, a folder refused before
# the dialog, a link followed and kept.
check "snapshot: /dev/null" 0 "x" -- entry --entry-text x --snapshot /dev/null --script ok
if [ ! -c /dev/null ]; then echo "FAIL snapshot: /dev/null is no longer a character device"; failures=$((failures + 1)); fi
mkdir "$work/folder"
check "snapshot: a folder" 255 "" "--snapshot: cannot write folder: it is a folder, and is never replaced" -- \
    entry --entry-text x --snapshot folder --script ok
mkfifo "$work/pipe"
(cat "$work/pipe" > "$work/from-pipe") &
check "snapshot: a FIFO" 0 "x" -- entry --entry-text x --snapshot pipe --script ok
wait
[ -p "$work/pipe" ] && [ "$(head -c 4 "$work/from-pipe" | tail -c 3)" = "PNG" ] \
    || { echo "FAIL snapshot: the FIFO was replaced or got no picture"; failures=$((failures + 1)); }
echo old > "$work/real.png"
ln -s real.png "$work/link.png"
check "snapshot: a link" 0 "x" -- entry --entry-text x --snapshot link.png --script ok
[ -L "$work/link.png" ] && [ "$(head -c 4 "$work/real.png" | tail -c 3)" = "PNG" ] \
    || { echo "FAIL snapshot: the link was not kept, or its file not written"; failures=$((failures + 1)); }

# The picture of UTF-8 text given to the command is the picture of the same
# text given to the export in code page 1252.
check "picture: from the command" 0 "Zoë €" -- entry --title "Zoë €" --entry-text "Zoë €" --snapshot utf8.png --script ok
cat > "$work/ansi.qbs" <<'END'
GETSTRING host "Zo\xEB \x80" "Zo\xEB \x80" &cancelled
> snapshot "ansi.png"
> click "OK"
END
check "picture: from the export" 0 '  > snapshot "ansi.png"
  > click "OK"
GETSTRING => "Zoë €"
  &cancelled = 0' -- run ansi.qbs
cmp -s "$work/utf8.png" "$work/ansi.png" \
    || { echo "FAIL picture: UTF-8 through the command differs from 1252 through the export"; failures=$((failures + 1)); }
finish
