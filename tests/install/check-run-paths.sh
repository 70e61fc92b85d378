#!/bin/sh
# usage: check-run-paths.sh DIR...
# Checks the run paths (DT_RUNPATH and DT_RPATH) of every ELF object directly
# in the given folders: each object has one, and no entry of it is empty
# (the loader takes that for the current directory) or relative other than
# from $ORIGIN (the loader would resolve it against the current directory).
# Either would let a file in the working directory stand in for a library.
# Prints each fault and fails when there is one.
set -eu
status=0
fault() { echo "$1"; status=1; }

# check_entries FILE LIST: the entries of one colon-separated run path.
check_entries() {
  rest="$2:"
  while [ -n "$rest" ]; do
    entry=${rest%%:*}
    rest=${rest#*:}
    case $entry in
      '') fault "$1: empty entry in run path [$2]" ;;
      /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
      *) fault "$1: relative entry '$entry' in run path [$2]" ;;
    esac
  done
}

for dir in "$@"; do
  [ -d "$dir" ] || { fault "$dir: no such folder"; continue; }
  for file in "$dir"/*; do
    [ -f "$file" ] && readelf -h "$file" >/dev/null 2>&1 || continue
    lists=$(readelf -d "$file" | sed -n 's/.*Library r\(un\)\{0,1\}path: \[\(.*\)\]$/\2/p')
    if [ -z "$lists" ]; then
      # An empty DT_RUNPATH prints as [], which sed gives as an empty line.
      if readelf -d "$file" | grep -q 'Library r\(un\)\{0,1\}path:'; then
        check_entries "$file" ""
      else
        fault "$file: no run path"
      fi
      continue
    fi
    # One line per tag: an object may carry both.
    while IFS= read -r list; do
      check_entries "$file" "$list"
    done <<LISTS
$lists
LISTS
  done
done
exit $status
