#!/bin/sh
# A dialog takes its fonts from the prefix's record of fontconfig's answers,
# without starting fontconfig, for as long as everything the answers came
# from is as it was: the configuration files, the font folders, the chosen
# files and the environment fontconfig reads. The loader's record
# (LD_DEBUG=libs) shows whether fontconfig was started; the pictures show
# that the answers are the same either way.
. "$(dirname "$0")/lib.sh" "$1"

prefix=$work/prefix
cp "${FONTCONFIG_FILE:?the tests run with their own font configuration}" "$work/fonts.conf"
FONTCONFIG_FILE=$work/fonts.conf
HOME=$work/home
mkdir "$HOME"
export FONTCONFIG_FILE HOME
run=0

# shows LABEL yes|no: runs a dialog in the shared prefix and says whether
# fontconfig was started, as wanted, and whether the picture is the first's.
shows() {
    label=$1 wanted=$2
    run=$((run + 1))
    printf 'snapshot "%s"\nkeys "Zoë~"\n' "$work/$run.png" > "$work/steps"
    LD_DEBUG=libs "$QUILLBOX" --prefix "$prefix" --headless entry --title "Café" --text "Name:" \
        --script "$work/steps" >"$work/out" 2>"$work/err"
    got=no
    grep -q "calling init: .*/libfontconfig" "$work/err" && got=yes
    if [ "$(cat "$work/out")" != "Zoë" ]; then
        echo "FAIL $label: printed $(cat "$work/out")"
        failures=$((failures + 1))
    elif [ "$got" != "$wanted" ]; then
        echo "FAIL $label: fontconfig started: $got (wanted $wanted)"
        failures=$((failures + 1))
    elif ! cmp -s "$work/1.png" "$work/$run.png"; then
        echo "FAIL $label: the picture differs from the first"
        failures=$((failures + 1))
    else
        echo "ok   $label"
    fi
}

shows "the first dialog asks fontconfig" yes
[ -f "$prefix/cache/fonts" ] || { echo "FAIL no record in the prefix"; failures=$((failures + 1)); }
shows "the next takes the record" no

touch -d '2001-01-01 00:00' "$work/fonts.conf"
shows "a changed configuration file is read again" yes
shows "and recorded again" no

FC_LANG=de
export FC_LANG
shows "another language preference asks again" yes
shows "the environment as recorded" no
unset FC_LANG
shows "and as it was before" yes

mkdir -p "$HOME/.local/share/fonts"
shows "a new font folder of the user's asks again" yes
shows "recorded with it" no

printf 'quillbox font matches 1\nstate\t$HOME\n' > "$prefix/cache/fonts"
shows "a damaged record is not used" yes
shows "and is replaced" no

finish
