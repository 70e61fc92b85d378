# GETMULTSELECTIONLIST: a selection built by moving lines between two lists.

# Lines already selected leave the left list (found ignoring case) and show
# on the right, also when they are not among the choices.
GETMULTSELECTIONLIST host "Toppings" "ham\nolives\nCheese\nbasil" "cheese\nanchovies" &cancelled=9
> expect template "GETMULTFROMLIST"
> expect caption "Toppings"
> expect items 101 "basil" "ham" "olives"
> expect items 102 "anchovies" "cheese"
> mark 101 "olives" "basil"
> click " >>"
> expect items 101 "ham"
> expect items 102 "anchovies" "basil" "cheese" "olives"
> mark 102 "anchovies" "cheese"
> click " << "
> expect items 101 "anchovies" "cheese" "ham"
> expect items 102 "basil" "olives"
> click "OK"
expect result "basil\nolives"
expect &cancelled 0

# A double click moves one line either way.
GETMULTSELECTIONLIST host "T" "a\nb\nc" "" &cancelled
> dblclick 101 "b"
> expect items 101 "a" "c"
> expect items 102 "b"
> dblclick 101 "c"
> dblclick 102 "b"
> expect items 101 "a" "b"
> expect items 102 "c"
> click "OK"
expect result "c"
expect &cancelled 0

# Moving with nothing marked does nothing.
GETMULTSELECTIONLIST host "T" "a\nb" "b" &cancelled
> click " >>"
> click " << "
> expect items 101 "a"
> expect items 102 "b"
> click "OK"
expect result "b"

# Unsorted templates append moved lines at the end.
QBSETLISTSORTTYPE 0
GETMULTSELECTIONLIST host "T" "d\nb\nc\na" "z" &cancelled
> expect template "GETMULTFROMLIST_NOSORT"
> expect items 101 "d" "b" "c" "a"
> mark 101 "c" "d"
> click " >>"
> expect items 102 "z" "d" "c"
> mark 102 "z"
> click " << "
> expect items 101 "b" "a" "z"
> click "OK"
expect result "d\nc"

# The wide templates; numeric order has no template of its own here.
QBUSEWIDELIST
GETMULTSELECTIONLIST host "T" "b\na" "" &cancelled
> expect template "GETMULTFROMLISTWIDE"
> expect items 101 "a" "b"
> click "Cancel"
QBUSEWIDELIST
QBSETLISTSORTTYPE 0
GETMULTSELECTIONLIST host "T" "b\na" "" &cancelled
> expect template "GETMULTFROMLISTWIDENOSORT"
> click "Cancel"
QBSETLISTSORTTYPE 2
GETMULTSELECTIONLIST host "T" "10\n9" "" &cancelled
> expect template "GETMULTFROMLIST_NOSORT"
> expect items 101 "10" "9"
> click "Cancel"
GETMULTSELECTIONLIST host "T" "b\na" "" &cancelled
> expect template "GETMULTFROMLIST"
> click "Cancel"

# OK with an empty right list: empty text, not cancelled; Cancel, Escape
# and the close box: empty text, cancelled.
GETMULTSELECTIONLIST host "T" "a\nb" "" &cancelled=1
> click "OK"
expect result ""
expect &cancelled 0
GETMULTSELECTIONLIST host "T" "a\nb" "a" &cancelled=0
> click "Cancel"
expect result ""
expect &cancelled 1
GETMULTSELECTIONLIST host "T" "a\nb" "a" &cancelled=0
> keys "{ESC}"
expect result ""
expect &cancelled 1
GETMULTSELECTIONLIST host "T" "a\nb" "a" &cancelled=0
> close
expect &cancelled 1

# A marked line leaves its own list, not an unmarked one that differs only
# in case and happens to come first.
QBSETLISTSORTTYPE 0
GETMULTSELECTIONLIST host "T" "abc\nABC\nx" "" &cancelled
> mark 101 "#2"
> click " >>"
> expect items 101 "abc" "x"
> expect items 102 "ABC"
> click "OK"
expect result "ABC"

# The cancelled flag may be left out (a null pointer).
GETMULTSELECTIONLIST host "T" "a" "a" null
> click "OK"
expect result "a"

# Not after a message dialog: the settings wait for the next list.
QBSETLISTSORTTYPE 0
SHOWMSGINFO host "Note" "In between." "MSGINFO"
> click "OK"
GETMULTSELECTIONLIST host "T" "b\na" "" &cancelled
> expect template "GETMULTFROMLIST_NOSORT"
> click "Cancel"
