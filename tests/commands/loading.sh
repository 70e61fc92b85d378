#!/bin/sh
# The command loads a library when a command needs it, not at start: SDL2
# only for a display on a desktop, FreeType and fontconfig (and libpng
# beneath FreeType) at the first text, the table sources' object (and
# pxlib, SQLite and libpq beneath it) at the first table of theirs. The
# loader's own record (LD_DEBUG=libs) names every object initialised.
. "$(dirname "$0")/lib.sh" "$1"

# loads LABEL WANTED UNWANTED: after the last check, every library named in
# WANTED was initialised and none of UNWANTED.
loads() {
    label=$1
    for library in $2; do
        grep -q "calling init: .*/$library" "$work/err" || {
            echo "FAIL $label: $library was not loaded"
            failures=$((failures + 1))
        }
    done
    for library in $3; do
        if grep -q "calling init: .*/$library" "$work/err"; then
            echo "FAIL $label: $library was loaded"
            failures=$((failures + 1))
        fi
    done
}

steps enter <<'END'
keys "~"
END
steps ann <<'END'
keys "Ann~"
END
printf 'Name,City\nAnn,Oslo\nBob,Rome\n' > "$work/people.csv"
check "a Paradox table is made" 0 "" -- make-table "$work/sample.db" --records 3
# Only the command records its loading, not the tools of the test.
printf '#!/bin/sh\nLD_DEBUG=libs exec "%s" "$@"\n' "$QUILLBOX" > "$work/traced"
chmod +x "$work/traced"
QUILLBOX=$work/traced

tables="libquillbox-tables libpx libsqlite3 libpq"

check "a call" 0 "QBDEBUG => 5" -- call QBDEBUG 5
loads "a call" "libquillbox.so" "libSDL2 libfontconfig libfreetype libpng $tables"

check "a dialog" 0 "Ann" -- entry --script "$work/ann"
loads "a dialog" "libfontconfig libfreetype" "libSDL2 $tables"

check "a CSV table" 0 "Ann	Oslo" -- lookup --table "$work/people.csv" --script "$work/enter"
loads "a CSV table" "libfontconfig" "libSDL2 $tables"

check "a Paradox table" 0 "1	Quinn, Peter R.	Munich	(445) 555-2081	2286.04" -- \
    lookup --table "$work/sample.db" --script "$work/enter"
loads "a Paradox table" "libquillbox-tables libpx" "libSDL2"

# A target the command refuses is refused before the database client loads.
check "a PostgreSQL target with a password" 255 "" "holds a password" -- \
    lookup --table "postgresql://ann:secret@localhost/shop?table=customer" --script "$work/enter"
loads "a PostgreSQL target with a password" "" "$tables"

finish
