#!/bin/sh
# Runs one script with the quillbox command in a fresh prefix of its own.
# usage: run-script.sh QUILLBOX SCRIPT
set -eu
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-script-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$1" --prefix "$prefix" --headless run "$2"
