# GETTWOCOLUMNLIST: one line out of a one- or two-column list.

# Headings with a tab: two columns under headings 200 and 201.
GETTWOCOLUMNLIST host "People" "Smith\t42\nadams\t7\nJones\t13" "" "Name\tAge"
> expect template "TWOCOLUMNLIST"
> expect caption "People"
> expect text 200 "Name"
> expect text 201 "Age"
> expect items 105 "adams\t7" "Jones\t13" "Smith\t42"
> choose 105 "Jones\t13"
> click "OK"
expect result "Jones\t13"

# The template by columns, width and sort type; every call uses the
# settings up, so each starts from the defaults.
QBUSEWIDELIST
GETTWOCOLUMNLIST host "T" "b\tx\na\ty" "" "One\tTwo"
> expect template "TWOCOLUMNLISTWIDE"
> click "Cancel"
QBSETLISTSORTTYPE 0
GETTWOCOLUMNLIST host "T" "b\tx\na\ty" "" "One\tTwo"
> expect template "TWOCOLUMNLIST_NOSORT"
> expect items 105 "b\tx" "a\ty"
> click "Cancel"
QBSETLISTSORTTYPE 0
QBUSEWIDELIST
GETTWOCOLUMNLIST host "T" "b\tx\na\ty" "" "One\tTwo"
> expect template "TWOCOLUMNLISTWIDE_NOSORT"
> click "Cancel"
QBSETLISTSORTTYPE 2
GETTWOCOLUMNLIST host "T" "10\tten\n9\tnine\n100\thundred" "" "N\tWord"
> expect template "TWOCOLUMNLISTINT"
> expect items 105 "9\tnine" "10\tten" "100\thundred"
> click "Cancel"
QBSETLISTSORTTYPE 2
QBUSEWIDELIST
GETTWOCOLUMNLIST host "T" "10\tten\n9\tnine" "" "N\tWord"
> expect template "TWOCOLUMNLISTINTWIDE"
> click "Cancel"
QBSETLISTSORTTYPE 5
GETTWOCOLUMNLIST host "T" "b\tx\na\ty" "" "One\tTwo"
> expect template "TWOCOLUMNLISTINT"
> expect items 105 "b\tx" "a\ty"
> click "Cancel"

# Headings without a tab: one column, even when the lines hold tabs.
GETTWOCOLUMNLIST host "T" "b\tx\na\ty" "" "Only"
> expect template "LIST"
> expect items 105 "a\ty" "b\tx"
> choose 105 "b\tx"
> click "OK"
expect result "b\tx"
QBUSEWIDELIST
GETTWOCOLUMNLIST host "T" "b\na" "" ""
> expect template "LISTWIDE"
> click "Cancel"
QBSETLISTSORTTYPE 0
GETTWOCOLUMNLIST host "T" "b\na" "" ""
> expect template "LIST_NOSORT"
> expect items 105 "b" "a"
> click "Cancel"
QBSETLISTSORTTYPE 0
QBUSEWIDELIST
GETTWOCOLUMNLIST host "T" "b\na" "" ""
> expect template "LISTWIDE_NOSORT"
> click "Cancel"
QBSETLISTSORTTYPE 2
QBUSEWIDELIST
GETTWOCOLUMNLIST host "T" "b\na" "" ""
> expect template "LISTINT"
> click "Cancel"

# A second heading missing after the tab shows as empty.
GETTWOCOLUMNLIST host "T" "a" "" "First\t"
> expect text 200 "First"
> expect text 201 ""
> click "Cancel"

# The defaults are back after all of those.
GETTWOCOLUMNLIST host "T" "b\na" "" ""
> expect template "LIST"
> click "Cancel"

# The initial line: the first that begins with it, ignoring case.
GETTWOCOLUMNLIST host "T" "Rome\tIT\nRiga\tLV\nOslo\tNO" "r" "City\tCountry"
> expect selected 105 "Riga\tLV"
> click "OK"
expect result "Riga\tLV"

# A double click returns its line at once.
GETTWOCOLUMNLIST host "T" "Rome\nRiga\nOslo" "" ""
> dblclick 105 "Rome"
expect result "Rome"

# OK without a line keeps the dialog open.
GETTWOCOLUMNLIST host "T" "Rome\nRiga" "Paris" ""
> expect selected 105 none
> click "OK"
> expect template "LIST"
> choose 105 "Riga"
> click "OK"
expect result "Riga"

# Cancel, Escape and the close box give an empty text.
GETTWOCOLUMNLIST host "T" "Rome\nRiga" "Rome" ""
> click "Cancel"
expect result ""
GETTWOCOLUMNLIST host "T" "Rome\nRiga" "Rome" ""
> keys "{ESC}"
expect result ""
GETTWOCOLUMNLIST host "T" "Rome\nRiga" "Rome" ""
> close
expect result ""

# A numeric one-column answer comes back as a plain number; a two-column
# one comes back as it stands.
QBSETLISTSORTTYPE 2
GETTWOCOLUMNLIST host "T" "2,500.5\n1,000\n12" "" ""
> expect items 105 "12" "1,000" "2,500.5"
> choose 105 "2,500.5"
> click "OK"
expect result "2500.5"
QBSETLISTSORTTYPE 2
GETTWOCOLUMNLIST host "T" "2,500.5\tx\n1,000\ty" "" "N\tW"
> choose 105 "2,500.5\tx"
> click "OK"
expect result "2,500.5\tx"

# Not after a message dialog: the settings wait for the next list.
QBSETLISTSORTTYPE 0
SHOWMSGINFO host "Note" "In between." "MSGINFO"
> click "OK"
GETTWOCOLUMNLIST host "T" "b\na" "" ""
> expect template "LIST_NOSORT"
> click "Cancel"
