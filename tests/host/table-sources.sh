#!/bin/sh
# usage: table-sources.sh QUILLBOX STALE_INTERFACE STALE_RELEASE STALE_NO_ENTRY
# The table sources' object as the command finds it: beside the system layer,
# in a copy of the build's bin/ and lib/ folders. With the object there, a
# Paradox table is written and read; with it missing, or replaced by one of
# the stale objects, every table of its kinds fails with the reason and exit
# 255, and the CSV source (the command's own) still works.
. "$(dirname "$0")/../commands/lib.sh" "$1"
build=$(dirname "$(dirname "$1")")
mkdir "$work/bin" "$work/lib"
cp "$1" "$work/bin/quillbox"
cp "$build"/lib/*.so "$work/lib/"
QUILLBOX=$work/bin/quillbox
object=$work/lib/libquillbox-tables.so
named=lib/libquillbox-tables.so  # the loader names it through the run path, bin/../lib
printf 'Name,City\nAnn,Oslo\n' > "$work/people.csv"
steps enter <<'END'
keys "~"
END

check "the copy writes a Paradox table" 0 "" -- make-table "$work/sample.db" --records 3
check "and reads it" 0 "1	Quinn, Peter R.	Munich	(445) 555-2081	2286.04" -- lookup --table "$work/sample.db" --script "$work/enter"

# said LABEL TEXT: the last check's standard error starts with TEXT.
said() {
    case "$(cat "$work/err")" in
        "$2"*) ;;
        *) echo "FAIL $1: stderr does not start with \"$2\""; failures=$((failures + 1)) ;;
    esac
}

# refused LABEL REASON: with the object as it is now, both uses fail for REASON.
refused() {
    check "$1: make-table" 255 "" "$2" -- make-table "$work/other.db" --records 3
    said "$1: make-table" "quillbox make-table: cannot open table sources: "
    check "$1: a Paradox lookup" 255 "" "$2" -- lookup --table "$work/sample.db" --script "$work/enter"
    said "$1: a Paradox lookup" "quillbox lookup: cannot open table sources: "
    check "$1: a CSV lookup still works" 0 "Ann	Oslo" -- lookup --table "$work/people.csv" --script "$work/enter"
}

rm "$object"
refused "missing" "$named: cannot open shared object file"
cp "$2" "$object"
refused "another interface" "$named has interface"
cp "$3" "$object"
refused "another release" "$named is of release 0.0.0"
cp "$4" "$object"
refused "no entry" "$named has no quillbox_table_sources"
finish
