# The search box and the key field, request by request, against a host that
# records every request and answers none.
host requests

QBTABLELOOKUP host "Customers" "" "Name\t40\tx\tName\nCity\t30\tx\tCity\nPhone\t30\t\tPhone" "name"
> expect template "TABLELOOKUPDETAIL"
> expect caption "Customers"
> expect requests "FindFirst" "LookupKey=Name" "LookupVal=" "SizeListBox=12" "RecordNo=0" "NumRecords=0"
> expect items 102 "City" "Name"
> expect text 102 "Name"
> expect text 113 ""
> expect focus 101
# Each typed character searches for the whole text.
> keys "ab"
> expect requests "FindFirst" "LookupKey=Name" "LookupVal=a" "FindFirst" "LookupVal=ab"
# Deleting does not.
> keys "{BS}{BS}"
> expect requests
# Full stops at the end are not searched for; only full stops ask nothing.
> keys "..."
> expect requests
> keys "{BS}{BS}{BS}x."
> expect requests "FindFirst" "LookupVal=x" "FindFirst" "LookupVal=x"
> keys "y.z"
> expect requests "FindFirst" "LookupVal=x.y" "FindFirst" "LookupVal=x.y" "FindFirst" "LookupVal=x.y.z"
# A new key field: taken when the list closes; the search box is emptied.
> choose 102 "City"
> expect requests "FindFirst" "LookupKey=City" "LookupVal="
> expect text 101 ""
> expect text 102 "City"
# Choosing the same field again asks nothing.
> choose 102 "City"
> expect requests
> click "Cancel"
expect result -1

# With "AlwaysSearch" set, deleting searches too (not when nothing is left).
QBSETSTRINGVAR "AlwaysSearch" "yes"
QBTABLELOOKUP host "Customers" "" "Name\t\tx\tName\nCity\t\tx\tCity" "Name"
> expect requests "FindFirst"
> keys "ab{BS}"
> expect requests "FindFirst" "LookupVal=a" "FindFirst" "LookupVal=ab" "FindFirst" "LookupVal=a"
> keys "{BS}"
> expect requests
> click "Cancel"
expect result -1
# The call empties the configuration variables.
expect var "AlwaysSearch" ""
QBTABLELOOKUP host "Customers" "" "Name\t\tx\tName\nCity\t\tx\tCity" "Name"
> expect requests "FindFirst"
> keys "ab{BS}"
> expect requests "FindFirst" "LookupVal=a" "FindFirst" "LookupVal=ab"
> click "Cancel"
expect result -1

# A key field that names no column: the second column's label is the key.
QBTABLELOOKUP host "T" "" "Name\t\tx\tName\nCity\t\tx\tTown\nPhone\t\tx\tPhone" "Nothing"
> expect requests "FindFirst" "LookupKey=Town"
> expect text 102 "Town"
> click "Cancel"
expect result -1

# The key field's list from the keyboard: Down opens it, Enter takes the
# field picked, Escape goes back to the key field.
QBTABLELOOKUP host "T" "" "Name\t\tx\tName\nCity\t\tx\tCity\nPhone\t\tx\tPhone" "City"
> expect requests "FindFirst" "LookupKey=City"
> focus 102
> keys "{DOWN}"
> expect requests
> keys "{DOWN}"
> expect text 102 "Name"
> keys "{ESC}"
> expect requests
> expect text 102 "City"
> expect template "TABLELOOKUPDETAIL"
> keys "{DOWN}{DOWN}{DOWN}{ENTER}"
> expect requests "FindFirst" "LookupKey=Phone" "LookupVal="
> expect text 102 "Phone"
> expect template "TABLELOOKUPDETAIL"
# Page keys work whatever control has the focus, also the key field.
> keys "{PGDN}"
> expect requests "NextPage"
> click "Cancel"
expect result -1
