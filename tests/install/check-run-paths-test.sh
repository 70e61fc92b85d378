#!/bin/sh
# usage: check-run-paths-test.sh C_COMPILER CHECKER
# Builds one small shared object per case with the given run path, as
# DT_RUNPATH and as DT_RPATH, and runs the checker on its folder: it must
# pass the good run paths and fail every bad one.
set -eu
cc=$1 checker=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-run-paths-XXXXXX")
trap 'rm -rf "$work"' EXIT
echo 'int quillbox_probe(void) { return 1; }' >"$work/probe.c"
failures=0

# expect pass|fail NAME RUNPATH|-  (- builds the object with no run path)
expect() {
  for tags in --enable-new-dtags --disable-new-dtags; do
    dir="$work/$2$tags"
    mkdir "$dir"
    echo "not an object" >"$dir/notes.txt"
    if [ "$3" = - ]; then
      "$cc" -shared -fPIC -o "$dir/libprobe.so" "$work/probe.c"
    else
      "$cc" -shared -fPIC -o "$dir/libprobe.so" "$work/probe.c" "-Wl,$tags" "-Wl,-rpath,$3"
    fi
    if sh "$checker" "$dir" >"$dir/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
      echo "FAIL: $2 ($tags, run path '$3'): the check should $1 but did $got: $(cat "$dir/out")"
      failures=$((failures + 1))
    fi
  done
}

expect pass absolute        /opt/quillbox/lib
expect pass origin          '$ORIGIN/../lib'
expect pass origin-braces   '${ORIGIN}/../lib:/usr/lib'
expect pass origin-alone    '$ORIGIN'
expect fail trailing-empty  /opt/quillbox/lib:
expect fail leading-empty   :/opt/quillbox/lib
expect fail middle-empty    '$ORIGIN/../lib::/usr/lib'
expect fail relative        lib
expect fail dot             .
expect fail origin-lookalike '$ORIGINAL/lib'
expect fail none            -
[ "$failures" -eq 0 ] || exit 1
echo "run path check: all cases as expected"
