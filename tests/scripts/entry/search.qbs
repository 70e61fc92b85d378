# QBSEARCHFOR: what to look for (value, field, case, exact or pattern match);
# the dialog centres itself on the screen whatever the dialog position says.

# The first call with empty options shows no search type chosen; the sorted
# template lists the fields in order (the list sort type is 1 at load).
QBSEARCHFOR host "Name\nCity\nAge" "" "" ""
> expect template "SEARCHSORT"
> expect caption "Locate Value"
> expect centred
> expect items 513 "Age" "City" "Name"
> expect selected 513 "Age"
> expect checked 516 0
> expect checked 517 0
> expect checked 518 0
> click "OK"
expect result "NNN\nAge\n"

# Options Y then N: case-sensitive ticked, Pattern Match selected. The field
# argument preselects its field; the value box shows the value.
QBSEARCHFOR host "Name\nCity\nAge" "YN" "Smi.." "Name"
> expect checked 516 1
> expect checked 517 0
> expect checked 518 1
> expect selected 513 "Name"
> expect text 514 "Smi.."
> click "OK"
expect result "YNY\nName\nSmi.."

# Options N then Y: case-sensitive clear, Exact Match selected; the user's
# choices make the result.
QBSEARCHFOR host "Name\nCity\nAge" "NY" "" "City"
> expect checked 516 0
> expect checked 517 1
> expect checked 518 0
> focus 514
> keys "Paris"
> click "OK"
expect result "NYN\nCity\nParis"

# Changing the choices in the dialog.
QBSEARCHFOR host "Name\nCity\nAge" "NY" "x" "City"
> check 516
> click 518
> expect checked 517 0
> choose 513 "Age"
> focus 514
> keys "{END}y"
> click "OK"
expect result "YNY\nAge\nxy"

# Empty options keep the flags of the last OK; an empty field preselects the
# field chosen then. Cancel returns the empty text and keeps them too.
QBSEARCHFOR host "Name\nCity\nAge" "" "" ""
> expect checked 516 1
> expect checked 518 1
> expect selected 513 "Age"
> uncheck 516
> click 517
> click "Cancel"
expect result ""
QBSEARCHFOR host "Name\nCity\nAge" "" "" ""
> expect checked 516 1
> expect checked 517 0
> expect checked 518 1
> expect selected 513 "Age"
> keys "{ESC}"
expect result ""

# A field that matches nothing selects the first one; the preselection is a
# prefix match that ignores case.
QBSEARCHFOR host "Name\nCity\nAge" "NN" "" "Country"
> expect selected 513 "Age"
> click "OK"
expect result "NNY\nAge\n"
QBSEARCHFOR host "Name\nCity\nAge" "NN" "" "ci"
> expect selected 513 "City"
> click "OK"
expect result "NNY\nCity\n"

# A one-character options text: its missing second character means Pattern
# Match.
QBSEARCHFOR host "Name" "Y" "v" ""
> expect checked 516 1
> expect checked 518 1
> click "OK"
expect result "YNY\nName\nv"

# List sort type 0: the unsorted template, fields in the given order; the
# search does not reset the setting, so the next call is unsorted too.
QBSETLISTSORTTYPE 0
QBSEARCHFOR host "Name\nCity\nAge" "NY" "" "City"
> expect template "SEARCH"
> expect items 513 "Name" "City" "Age"
> click "OK"
expect result "NYN\nCity\n"
QBSEARCHFOR host "b\na\n" "NY" "" "zzz"
> expect template "SEARCH"
> expect items 513 "b" "a" ""
> expect selected 513 "b"
> click "OK"
expect result "NYN\nb\n"
QBSETLISTSORTTYPE 2
QBSEARCHFOR host "b\na" "NY" "" "a"
> expect template "SEARCHSORT"
> click "OK"
expect result "NYN\na\n"

# An empty field list: an empty list, and an empty field name at OK. A dialog
# position does not move the search dialog.
SETDIALOGPOS 0 0
QBSEARCHFOR host "" "NY" "v" ""
> expect centred
> expect items 513
> click "OK"
expect result "NYN\n\nv"
QBSEARCHFOR host null null null null
> expect centred
> click "OK"
expect result "NYN\n\n"
