#!/bin/sh
# The guided tour plays headless to its end and pictures every step.
# usage: tour-test.sh QUILLBOX
set -eu
work=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-tour-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$1" --prefix "$work/prefix" --headless tour --output "$work/tour" > "$work/out.txt"
steps=$(grep -c '^  > ' "$work/tour/transcript.txt")
pictures=$(ls "$work/tour" | grep -c '\.png$')
echo "$steps steps, $pictures pictures"
[ "$steps" -gt 0 ] && [ "$steps" -eq "$pictures" ]
