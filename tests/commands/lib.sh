# Shared by the command tests: run the quillbox command in a fresh prefix,
# headless, and compare its exit code, standard output and standard error.
# usage (sourced): . lib.sh QUILLBOX
set -u
QUILLBOX=$1
# The work folder sits alone in a private folder: its long name gets a DOS
# alias, and a sibling of the same six first letters (another test's work
# folder, made while a dialog is open) would renumber that alias.
private=$(mktemp -d "${TMPDIR:-/tmp}/qbXXXXXX")
work=$private/quillbox-commands
mkdir "$work"
trap 'rm -rf "$private"' EXIT
failures=0

# steps NAME <<'END' ... END: writes robot steps into $work/NAME.
steps() { cat > "$work/$1"; }
# The answers most tests give: $work/ok, $work/cancel and $work/close.
printf 'click "OK"\n' > "$work/ok"
printf 'click "Cancel"\n' > "$work/cancel"
printf 'close\n' > "$work/close"

# check LABEL CODE EXPECTED_OUTPUT [STDERR_PART] -- ARGS...
# Runs quillbox --prefix (fresh) --headless ARGS with standard input from
# $work/stdin when it exists (else /dev/null).
check() {
    label=$1 code=$2 output=$3; shift 3
    errpart=""
    if [ "$1" != "--" ]; then errpart=$1; shift; fi
    shift
    prefix=$(mktemp -d "$work/prefix-XXXXXX")
    input=/dev/null
    [ -f "$work/stdin" ] && input="$work/stdin"
    (cd "$work" && "$QUILLBOX" --prefix "$prefix" --headless "$@" <"$input" >"$work/out" 2>"$work/err")
    got=$?
    rm -f "$work/stdin"
    if [ "$got" != "$code" ] || [ "$(cat "$work/out")" != "$output" ]; then
        echo "FAIL $label: exit $got (wanted $code)"
        echo "  stdout: $(cat "$work/out")"
        echo "  wanted: $output"
        echo "  stderr: $(cat "$work/err")"
        failures=$((failures + 1))
        return
    fi
    passes_stderr "$label" "$errpart" && echo "ok   $label"
}

# passes_stderr LABEL PART: whether $work/err holds PART (always, for an
# empty PART); counts a failure when it does not.
passes_stderr() {
    if [ -n "$2" ] && ! grep -qF -- "$2" "$work/err"; then
        echo "FAIL $1: stderr lacks \"$2\": $(cat "$work/err")"
        failures=$((failures + 1))
        return 1
    fi
}

# input LINE...: standard input of the next check, one argument a line.
input() { printf '%s\n' "$@" > "$work/stdin"; }

finish() {
    [ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
    exit 0
}
