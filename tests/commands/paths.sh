#!/bin/sh
# Linux paths at the command: quillbox open starts at a Linux path and prints
# the chosen files as Linux paths, long names included; commands that take
# files name the one that is missing.
. "$(dirname "$0")/lib.sh" "$1"
nl='
'
tree="$work/tree"
mkdir -p "$tree/verylongdirectoryname"
for name in "with space.txt" "ünïcode.txt" "LONGNAME_abcdefghijklmnop.txt" "日本.txt" \
    "verylongdirectoryname/inner file.txt" "readme.txt" "README.TXT"; do
    printf '%s' "$name" > "$tree/$name"
done
# What getcwd reports, which the command's absolute paths start with.
here=$(cd "$tree" && pwd -P)
dos_here=$(printf 'Z:%s' "$here" | tr '/' '\\') # long names: the layer finds them

steps alias <<'END'
keys "withsp{~}1.txt{ENTER}"
END
steps long <<'END'
keys "WITH SPACE.TXT{ENTER}"
END
steps pick <<'END'
expect items 18 "__~1.TXT" "LONGNA~1.TXT" "README.TXT" "README~1.TXT" "\xfcn\xefcode.txt" "WITHSP~1.TXT"
expect items 19 "[..]" "[VERYLO~1]"
dblclick 18 "LONGNA~1.TXT"
END
steps twin <<'END'
dblclick 18 "README~1.TXT"
END
steps into <<'END'
keys "verylo{~}1{ENTER}"
keys "innerf{~}1.txt{ENTER}"
END
steps inner <<'END'
keys "innerf{~}1.txt{ENTER}"
END
steps both <<'END'
mark 18 "LONGNA~1.TXT" "WITHSP~1.TXT"
click "OK"
END

check "open lists every name and a chosen alias prints its Linux path" 0 "$here/LONGNAME_abcdefghijklmnop.txt" \
    -- open --filename tree --script "$work/pick"
check "open: a typed alias" 0 "$here/with space.txt" -- open --filename tree --script "$work/alias"
check "open: a typed long name" 0 "$here/with space.txt" -- open --filename "$tree" --script "$work/long"
check "open: the other case twin" 0 "$here/readme.txt" -- open --filename tree --script "$work/twin"
check "open: into a long-named directory by its alias" 0 "$here/verylongdirectoryname/inner file.txt" \
    -- open --filename tree --script "$work/into"
check "open: a file as the start, 1252 letters" 0 "$here/ünïcode.txt" -- open --filename "tree/ünïcode.txt" --script "$work/ok"
check "open: a file as the start, outside 1252" 0 "$here/日本.txt" -- open --filename "$tree/日本.txt" --script "$work/ok"
check "open: a long-named directory as the start" 0 "$here/verylongdirectoryname/inner file.txt" \
    -- open --filename "$tree/verylongdirectoryname" --script "$work/inner"
check "open: a DOS path still works" 0 "$here/with space.txt" -- open --filename "$dos_here" --script "$work/alias"
check "open --multiple prints a Linux path a line" 0 "$here/LONGNAME_abcdefghijklmnop.txt${nl}$here/with space.txt" \
    -- open --filename tree --multiple --script "$work/both"
# The work folder's own name is long, so the DOS path holds aliases throughout.
answer=$(cd "$work" && "$QUILLBOX" --prefix "$work/dos-prefix" --headless open --filename tree --dos-paths \
    --script "$work/alias" 2>&1)
case "$answer" in
    'z:\'*'\tree\withsp~1.txt') echo "ok   open --dos-paths prints what the library gave" ;;
    *) echo "FAIL open --dos-paths prints what the library gave: $answer"; failures=$((failures + 1)) ;;
esac
check "open: a start path that does not exist" 255 "" "no such file or directory: nope" \
    -- open --filename nope --script "$work/ok"
check "lookup: a missing table" 255 "" "no such file: missing.db" -- lookup --table missing.db --script "$work/ok"
touch "$work/form.fsl"
check "scan-methods: a missing catalogue" 255 "" "no such file: nope.txt" -- scan-methods form.fsl --catalogue nope.txt

finish
