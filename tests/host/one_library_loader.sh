#!/bin/sh
# Fails when code above the library reaches its exports by hand instead of
# through host::LibraryLoader and the generated export types: a LoadLibrary
# or GetProcAddress outside the loader, a cast to a function pointer type,
# or a cast of a looked-up address.
#
#   one_library_loader.sh ROOT   checks ROOT/src/{cli,script,host}
root=${1:?usage: one_library_loader.sh ROOT}
cd "$root" || exit 2
sources=$(find src/cli src/script src/host \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
[ -n "$sources" ] || { echo "no sources under $root/src"; exit 2; }
found=0

# report WHAT HITS: prints each hit (grep's file:line: text) under WHAT.
report() {
    [ -n "$2" ] || return 0
    printf '%s\n' "$2" | sed "s/^/hand-typed export lookup ($1): /"
    found=1
}

# shellcheck disable=SC2086 # one word per source file
report "LoadLibrary or GetProcAddress outside the loader" \
    "$(grep -Hn -E 'GetProcAddress|LoadLibrary' $sources | grep -v -E '^src/host/LibraryLoader\.cpp:|^[^:]+:[0-9]+: *//')"
# shellcheck disable=SC2086
report "cast to a function pointer type" "$(grep -Hn -E 'reinterpret_cast<[^;]*\(\*\)' $sources)"
# shellcheck disable=SC2086
report "cast of a looked-up address" \
    "$(grep -Hn -E 'reinterpret_cast<[^;]*(FARPROC|address\()' $sources | grep -v '^src/host/LibraryLoader\.h:')"

[ "$found" = 0 ] && echo "every export is reached through host::LibraryLoader"
exit "$found"
