# usage: man-page.sh QUILLBOX MANPAGE
# Renders the page with groff (skipped without it), which must not warn,
# and finds every command of quillbox --help under COMMANDS.
set -u
quillbox=$1 page=$2
command -v groff >/dev/null || { echo "groff is not installed: skipped"; exit 77; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT
if ! groff -man -Tutf8 -ww "$page" >"$out/text" 2>"$out/warnings" || [ -s "$out/warnings" ]; then
    echo "FAIL groff warns about $page:"; cat "$out/warnings"; exit 1
fi
failures=0
for command in $("$quillbox" --help | sed -n '/^commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p'); do
    # A subsection heading is the name alone, indented by three spaces; -Tutf8 emboldens by overstriking.
    if ! sed 's/.\x08//g' "$out/text" | grep -qx "   $command"; then
        echo "FAIL the page has no section for $command"; failures=$((failures + 1))
    fi
done
for heading in "EXIT STATUS" "THE PREFIX" "SCRIPTS" "EXAMPLES"; do
    sed 's/.\x08//g' "$out/text" | grep -qx "$heading" || { echo "FAIL no $heading"; failures=$((failures + 1)); }
done
[ "$failures" = 0 ] && echo "ok   the page renders and covers every command"
[ "$failures" = 0 ]
