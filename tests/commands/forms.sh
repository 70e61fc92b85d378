#!/bin/sh
# quillbox login, search, comm.
. "$(dirname "$0")/lib.sh" "$1"
nl='
'
tab=$(printf '\t')

steps login <<'END'
expect caption "Sign in"
keys "ALICE{TAB}Wonder-1"
click "OK"
END
input "Alice${tab}Wonder-1" "bob${tab}pw"
check "login prints the name as typed" 0 "ALICE" -- login --title "Sign in" --script login
steps three <<'END'
keys "bob{TAB}no~"
click "OK"
keys "no~"
click "OK"
keys "no~"
click "OK"
END
input "bob${tab}pw"
check "login: three failed tries are a Cancel" 1 "" -- login --script three
input "bob${tab}pw"
check "login: Cancel" 1 "" -- login --script cancel
check "login: a pair without a tab" 255 "" "a user name, a tab and the password" -- login "bob:pw" --script ok

steps search <<'END'
expect items 513 "Age" "City" "Name"
expect selected 513 "City"
expect text 514 "Smi.."
expect checked 516 1
expect checked 518 1
click "OK"
END
check "search prints flags, field and value" 0 "YNY${nl}City${nl}Smi.." -- search Name City Age --value "Smi.." --field City --case-sensitive --pattern --script search
input Name City
check "search: fields from standard input, --separator" 0 "NYN|City|x" -- search --exact --value x --field City --separator "|" --script ok
check "search: --exact with --pattern" 255 "" "exclude each other" -- search --exact --pattern a --script ok
check "search: Cancel" 1 "" -- search a --script cancel

steps comm <<'END'
expect selected 61 "COM3"
click "OK"
END
check "comm prints the settings" 0 "COM3 9600 8 2 even" -- comm --port COM3 --baud 9600 --stop-bits 2 --parity even --separator " " --script comm
check "comm: the defaults" 0 "COM1 2400 8 1 none" -- comm --separator " " --script ok
check "comm: a baud rate above 16 bits" 255 "" "--baud takes an integer from 0 to 65535" -- comm --baud 70000 --script ok
check "comm: a bad parity" 255 "" "--parity takes none, odd or even" -- comm --parity mark --script ok
check "comm: Cancel" 1 "" -- comm --script cancel
finish
