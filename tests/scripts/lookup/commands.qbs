# The host's commands 991 to 995 as the dialog takes them.
host requests

QBTABLELOOKUP host "T" "ignored" "Name\t\tx\tName\nCity\t\tx\tCity" "Name"
> expect requests "FindFirst"
# The initial page is never shown.
> expect items 105
# Every tab-separated field loses its blanks at both ends and empty fields
# keep their place; line feeds do not separate fields, so blanks beside
# them stay.
> set "Line" "  Adams \t Boston  \t\t 12 \n Baker\tChicago  "
> command 991
> expect items 105 "Adams\tBoston\t\t12 " " Baker\tChicago"
> expect selected 105 "Adams\tBoston\t\t12 "
# 992: an attention message over the lookup.
> set "Title" "Host"
> set "Line" "Nothing more to show"
> command 992
> expect message "Host" "Nothing more to show"
> click "OK"
> expect template "TABLELOOKUPDETAIL"
# 995 with no records: the counter shows 0 of 0.
> set "NumRecords" "0"
> set "RecordNo" "0"
> command 995
> expect text 113 "Record 0 of 0"
# A page longer than the list is shown whole.
> set "Line" "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14"
> command 991
> expect items 105 "1" "2" "3" "4" "5" "6" "7" "8" "9" "10" "11" "12" "13" "14"
# An empty page: nothing to choose, so OK leaves the dialog open.
> set "Line" ""
> command 991
> expect items 105
> click "OK"
> expect template "TABLELOOKUPDETAIL"
> expect requests
# With no line selected, Up asks for the record before; Down finds no line
# to select and asks nothing.
> keys "{UP}"
> expect requests "PriorRecord"
> keys "{DOWN}"
> expect requests
> click "Cancel"
expect result -1

# Cancel gives -1 even with a line selected; OK gives the line's index.
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> set "Line" "a\nb\nc"
> command 991
> keys "{DOWN}"
> expect selected 105 "b"
> click "Cancel"
expect result -1
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> set "Line" "a\nb\nc"
> command 991
> keys "{DOWN}{DOWN}"
> click "OK"
expect result 2
# The close box cancels too.
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> set "Line" "a\nb\nc"
> command 991
> close
expect result -1
expect requests "FindFirst" "FindFirst" "FindFirst"

# The page is filled with the list sort type of the call: numeric here.
QBSETLISTSORTTYPE 2
QBTABLELOOKUP host "T" "" "Amount\t\tx\tAmount" "Amount"
> set "Line" "10\tten\n9\tnine\n100\thundred"
> command 991
> expect items 105 "9\tnine" "10\tten" "100\thundred"
> click "Cancel"
expect result -1
# ... and the call put it back to the default.
QBTABLELOOKUP host "T" "" "Amount\t\tx\tAmount" "Amount"
> set "Line" "10\tten\n9\tnine\n100\thundred"
> command 991
> expect items 105 "10\tten" "9\tnine" "100\thundred"
> click "Cancel"
expect result -1
expect requests "FindFirst" "FindFirst"
