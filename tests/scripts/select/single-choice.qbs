# GETSTRINGFROMLIST: one line out of a drop-down list.

# The template follows the sort type and the wide flag; both are used up by
# the call, so each call below starts from the defaults again. An empty
# initial text is a prefix of every item: the first one is selected.
GETSTRINGFROMLIST host "Fruit" "pear\napple\nBanana" ""
> expect template "DROPDOWN_LIST"
> expect caption "Fruit"
> expect items 104 "apple" "Banana" "pear"
> expect selected 104 "apple"
> click "OK"
expect result "apple"

QBUSEWIDELIST
GETSTRINGFROMLIST host "Fruit" "pear\napple" ""
> expect template "DROPDOWN_LISTWIDE"
> expect items 104 "apple" "pear"
> click "Cancel"
expect result ""

QBSETLISTSORTTYPE 0
GETSTRINGFROMLIST host "Fruit" "pear\napple\nBanana" ""
> expect template "DROPDOWN_LISTNOSORT"
> expect items 104 "pear" "apple" "Banana"
> click "Cancel"

QBSETLISTSORTTYPE 0
QBUSEWIDELIST
GETSTRINGFROMLIST host "Fruit" "pear\napple" ""
> expect template "DROPDOWN_LISTWIDENOSORT"
> expect items 104 "pear" "apple"
> click "Cancel"

# Numeric order ignores the wide flag.
QBSETLISTSORTTYPE 2
QBUSEWIDELIST
GETSTRINGFROMLIST host "Amounts" "10\n9\n100\n1,000\n-3" ""
> expect template "DROPDOWN_LISTINT"
> expect items 104 "-3" "9" "10" "100" "1,000"
> choose 104 "1,000"
> click "OK"
expect result "1,000"

# The numeric selection is matched in normalised form: 2.50 selects 2.5.
QBSETLISTSORTTYPE 2
GETSTRINGFROMLIST host "Amounts" "3\tthree\n2.5\ttwo and a half\n1\tone" "2.50"
> expect items 104 "1\tone" "2.5\ttwo and a half" "3\tthree"
> expect selected 104 "2.5\ttwo and a half"
> click "OK"
expect result "2.5\ttwo and a half"

# Any other sort type: the numeric template, items in the given order.
QBSETLISTSORTTYPE 7
GETSTRINGFROMLIST host "Fruit" "pear\napple" ""
> expect template "DROPDOWN_LISTINT"
> expect items 104 "pear" "apple"
> click "Cancel"

# After all of those the defaults are back.
GETSTRINGFROMLIST host "Fruit" "pear\napple" ""
> expect template "DROPDOWN_LIST"
> click "Cancel"

# The preselection is the first item, in display order, that begins with
# the initial text, ignoring case; OK returns it.
GETSTRINGFROMLIST host "City" "Oslo\nBern\nBerlin\nbergen" "BER"
> expect items 104 "bergen" "Berlin" "Bern" "Oslo"
> expect selected 104 "bergen"
> click "OK"
expect result "bergen"

# Cancel gives an empty text even with an item selected; so do Escape and
# the close box.
GETSTRINGFROMLIST host "City" "Oslo\nBern" "Oslo"
> expect selected 104 "Oslo"
> click "Cancel"
expect result ""
GETSTRINGFROMLIST host "City" "Oslo\nBern" "Oslo"
> keys "{ESC}"
expect result ""
GETSTRINGFROMLIST host "City" "Oslo\nBern" "Oslo"
> close
expect result ""

# An initial text that matches nothing leaves nothing selected.
GETSTRINGFROMLIST host "City" "Oslo\nBern" "Paris"
> expect selected 104 none
> click "OK"
expect result ""

# Choosing with the mouse, and Enter as OK.
GETSTRINGFROMLIST host "City" "Oslo\nBern" ""
> choose 104 "Oslo"
> keys "{ENTER}"
expect result "Oslo"

# The keyboard moves the selection in the closed list.
GETSTRINGFROMLIST host "City" "Oslo\nBern\nRome" "Bern"
> keys "{DOWN}"
> expect selected 104 "Oslo"
> click "OK"
expect result "Oslo"

# Lines: runs of line feeds give nothing, a trailing one an empty item.
QBSETLISTSORTTYPE 0
GETSTRINGFROMLIST host "Lines" "\n\nb\n\n\na\n" ""
> expect items 104 "b" "a" ""
> click "Cancel"

# The caption is the title even when that is empty; the empty list gives "".
GETSTRINGFROMLIST host "" "" ""
> expect caption ""
> expect items 104
> click "OK"
expect result ""

# The settings wait for the next list dialog: a message dialog in between
# leaves them alone.
QBSETLISTSORTTYPE 0
QBUSEWIDELIST
SHOWMSGINFO host "Note" "In between." "MSGINFO"
> click "OK"
GETSTRINGFROMLIST host "Fruit" "pear\napple" ""
> expect template "DROPDOWN_LISTWIDENOSORT"
> click "Cancel"

# The dialog position applies to this dialog only.
SETDIALOGPOS 10 20
GETSTRINGFROMLIST host "Fruit" "pear" ""
> expect offset 10 20
> click "Cancel"
GETSTRINGFROMLIST host "Fruit" "pear" ""
> expect centred
> click "Cancel"
