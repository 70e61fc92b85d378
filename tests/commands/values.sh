#!/bin/sh
# Values a dialog cannot show are refused before it opens (exit 255), naming
# the value and the choices; scripts that cannot be read and global options
# after the command.
. "$(dirname "$0")/lib.sh" "$1"

# option value, then what the message must name
while read -r option value named; do
    check "comm $option $value" 255 "" "$option $value is not offered by the dialog: give one of $named" -- \
        comm "$option" "$value" --script ok
done <<'END'
--baud 12345 110, 300, 600, 1200, 2400, 4800, 9600, 19200
--data-bits 5 7, 8
--stop-bits 3 1, 2
--port COM9 COM1, COM2, COM3, COM4
END
check "comm: every offered value passes" 0 "COM2 19200 7 2 odd" -- \
    comm --port com2 --baud 19200 --data-bits 7 --stop-bits 2 --parity odd --separator " " --script ok

check "int: --value above --max" 255 "" "--value 99 is outside --min 0 and --max 10" -- \
    int --value 99 --min 0 --max 10 --script ok
check "int: --value on a bound is taken" 0 "10" -- int --value 10 --min 0 --max 10 --script ok
check "number: --value below --min" 255 "" "--value -1 is outside --min 0 and --max 5" -- \
    number --value -1 --min 0 --max 5 --script ok

check "list: --selected names no item" 255 "" '--selected "zzz" is none of the items: give one of "apple", "pear"' -- \
    list --selected zzz apple pear --script ok
check "list: --selected may start an item, ignoring case" 0 "pear" -- list --selected PE apple pear --script ok
check "columns: --selected names no row" 255 "" '--selected "x" is none of the items: give one of "a\tb"' -- \
    columns --column A --column B --selected x a b --script ok
check "checks: --selected names no box" 255 "" '--selected "d" is none of the names: give one of "a", "b"' -- \
    checks --selected d a b --script ok
check "columns: --print-column past the last column" 255 "" "--print-column 4 is no column of these rows: give 1 to 3 or ALL" -- \
    columns --column A --column B --column C --print-column 4 a b c --script ok
check "columns: --print-column 0" 255 "" "--print-column 0 is no column" -- \
    columns --column A --print-column 0 a --script ok
check "radiolist: a state that is not TRUE or FALSE" 255 "" 'is TRUE or FALSE, not "yes"' -- \
    columns --radiolist --column Pick --column Size yes Small --script ok

# run: an unreadable script is an error of the caller, a failed expectation is not.
printf 'QBDEBUG 5\nexpect result 6\n' > "$work/fails.qbs"
printf 'QBDEBUG 5\nexpect result 5\n' > "$work/holds.qbs"
mkdir -p "$work/folder.qbs"
check "run: a missing script" 255 "" "cannot read the script nothere.qbs" -- run nothere.qbs
check "run: a folder" 255 "" "cannot read the script folder.qbs" -- run folder.qbs
check "run: a failed expectation" 1 "QBDEBUG => 5" -- run fails.qbs
check "run: --headless after the command" 0 "QBDEBUG => 5" -- run --headless holds.qbs

# --prefix after the command is the one used.
late=$(mktemp -d "$work/late-XXXXXX")
check "--prefix after the command" 0 "x" -- entry --entry-text x --prefix "$late/p" --script ok
[ -f "$late/p/system.ini" ] || { echo "FAIL --prefix after the command made no prefix there"; failures=$((failures + 1)); }
finish
