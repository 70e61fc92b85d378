# usage: bash-completion.sh COMPLETION
# Loads the completion as bash-completion would and completes a table of
# command lines: WORDS... -> the completions expected.
set -u
source "$1"
complete -p quillbox || { echo "FAIL no completion registered for quillbox"; exit 1; }
failures=0
expect() {
    local wanted=$1; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
    _quillbox
    if [ "${COMPREPLY[*]}" != "$wanted" ]; then
        echo "FAIL quillbox ${*:2}: got \"${COMPREPLY[*]}\", wanted \"$wanted\""; failures=$((failures + 1))
    else
        echo "ok   quillbox ${*:2} -> $wanted"
    fi
}
expect "progress" quillbox pro
expect "--pulsate" quillbox progress --pul
expect "--save --selected" quillbox open --s
expect "entry" quillbox --prefix /tmp --headless ent
expect "--prefix" quillbox --pre
expect "" quillbox list Red
expect "--confirm-overwrite" quillbox --headless open --save --con
exit $((failures > 0))
