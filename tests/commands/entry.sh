#!/bin/sh
# quillbox entry, password, int, number, lines.
. "$(dirname "$0")/lib.sh" "$1"
nl='
'
steps type <<'END'
# comments and blank lines are skipped; '>' in front is allowed
> expect caption "Your name"

keys "{END} Smith"
click "OK"
END
check "entry prints the typed text" 0 "Ann Smith" -- entry --title "Your name" --entry-text Ann --script type
steps cancel <<'END'
keys "xyz"
click "Cancel"
END
check "entry Cancel prints nothing, exit 1" 1 "" -- entry --entry-text Ann --script cancel
check "entry close box is Cancel" 1 "" -- entry --script close
check "entry --timeout alone ends with exit 5" 5 "" -- entry --entry-text Ann --timeout 0.2
check "entry --timeout after the steps" 5 "" -- entry --script /dev/null --timeout 0.1
check "entry headless with nothing to wait for" 255 "" "--script FILE or an end with --timeout" -- entry

steps secret <<'END'
keys "s3cret"
expect text 102 "wrong"
END
check "password: a failed step names the line, never the password" 255 "" "secret:2:" -- password --script secret
if grep -q s3cret "$work/err"; then echo "FAIL the password shows on stderr"; failures=$((failures + 1)); fi
steps pw <<'END'
keys "s3cret~"
END
check "password prints the password" 0 "s3cret" -- password --script pw

steps int_range <<'END'
keys "{END}{BS}11~"
expect message "Number is not in range." "Please select a number between 1 and 10"
click "OK"
keys "9~"
END
check "int: out of range is refused, then accepted" 0 "9" -- int --title Count --value 5 --min 1 --max 10 --script int_range
check "int: Cancel" 1 "" -- int --value 5 --script cancel
check "int: a bad bound" 255 "" "--min takes an integer" -- int --min x --script ok
check "int: min above max" 255 "" "--min is above --max" -- int --min 5 --max 1 --script ok
steps number <<'END'
expect text 102 "3.00000000000000"
keys "{END}{BS 14}5~"
END
check "number prints the text as written" 0 "3.5" -- number --value 3 --min 0 --max 10 --script number
check "number: Cancel" 1 "" -- number --script cancel

steps lines <<'END'
keys "^{END}~third"
keys "^~"
END
check "lines prints several lines" 0 "first${nl}second${nl}third" -- lines --entry-text "first${nl}second" --script lines
check "lines: Cancel" 1 "" -- lines --wrap --script cancel
finish
