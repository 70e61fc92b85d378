#!/bin/sh
# quillbox list, columns, multi, checks.
. "$(dirname "$0")/lib.sh" "$1"
nl='
'

# list: sorted by default, the first item selected; --sort none keeps the order.
steps sorted <<'END'
expect template "DROPDOWN_LIST"
expect items 104 "apple" "Banana" "pear"
click "OK"
END
check "list: items as arguments, sorted" 0 "apple" -- list --title Fruit pear apple Banana --script sorted
input pear apple Banana
check "list: items from standard input" 0 "apple" -- list --script sorted
input pear apple Banana
check "list: --index counts the items as given" 0 "2" -- list --index --script ok
steps unsorted <<'END'
expect template "DROPDOWN_LISTNOSORT"
expect items 104 "pear" "apple" "Banana"
click "OK"
END
check "list: --sort none" 0 "pear" -- list --sort none pear apple Banana --script unsorted
steps wide <<'END'
expect template "DROPDOWN_LISTWIDE"
click "OK"
END
check "list: --wide and --selected" 0 "pear" -- list --wide --selected pe apple pear --script wide
check "list: Cancel" 1 "" -- list a b --script cancel
check "list: an item with a line end" 255 "" "an item cannot hold a line end" -- list "a${nl}b" --script ok
check "list: a bad --sort" 255 "" "--sort takes none, alpha or numeric" -- list --sort random a --script ok

# columns: values fill the cells row by row under two headings.
steps jones <<'END'
expect text 200 "Name"
expect text 201 "Age"
expect items 105 "adams\t7" "Jones\t13" "Smith\t42"
choose 105 "Jones\t13"
click "OK"
END
people="Smith 42 adams 7 Jones 13"
check "columns: the first column by default" 0 "Jones" -- columns --column Name --column Age $people --script jones
check "columns: --print-column 2" 0 "13" -- columns --column Name --column Age --print-column 2 $people --script jones
tab=$(printf '\t')
check "columns: --print-column all" 0 "Jones${tab}13" -- columns --column Name --column Age --print-column all $people --script jones
check "columns: --index" 0 "3" -- columns --column Name --column Age --index $people --script jones
input "b${tab}x" "a${tab}y"
check "columns: tabbed rows from standard input" 0 "y" -- columns --print-column 2 --script ok
check "columns: a bad --print-column" 255 "" "--print-column 3 is no column of these rows: give 1 to 1 or ALL" -- columns --print-column 3 a --script ok
check "columns: Cancel" 1 "" -- columns a b --script cancel

# multi: the chosen lines, joined by --separator, or their positions.
steps pick <<'END'
mark 101 "olives" "basil"
click " >>"
click "OK"
END
check "multi: one answer a line" 0 "anchovies${nl}basil${nl}olives" -- multi --selected anchovies ham olives basil --script pick
check "multi: --separator" 0 "basil|olives" -- multi --separator "|" ham olives basil --script pick
input ham olives basil
check "multi: --index from standard input" 0 "3${nl}2" -- multi --index --script pick
check "multi: OK with nothing chosen prints nothing, exit 0" 0 "" -- multi a b --script ok
check "multi: Cancel" 1 "" -- multi a b --script cancel

# checks: the names checked at OK.
steps toggle <<'END'
uncheck 201
check 202
click "OK"
END
check "checks: the checked names" 0 "b${nl}c" -- checks --selected a --selected c a b c --script toggle
check "checks: --index and --separator" 0 "2,3" -- checks --index --separator , --selected a --selected c a b c --script toggle
check "checks: Cancel" 1 "" -- checks a --script cancel
check "checks: a comma in a name" 255 "" "cannot hold a comma" -- checks "a,b" --script ok
finish
