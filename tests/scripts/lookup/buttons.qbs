# Find Prev and Next, the record view, the user buttons and the choice of
# template, request by request.
host requests

QBTABLELOOKUP host "T" "" "Name\t\tx\tName\nCity\t\tx\tCity" "Name"
> expect requests "FindFirst"
> click "Find Next"
> click "Find Prev"
> expect requests "FindNextMatch" "FindPrevMatch"
# The record view: "ViewCurrent" is sent, then "CurrentFields" is shown in
# the view-only two-column list.
> set "CurrentFields" "Name\tAdams\nCity\tBoston"
> click "View Current Record"
> expect template "VIEWTABLEFIELDS"
> expect caption "Current Record"
> expect items 105 "City\tBoston" "Name\tAdams"
# The lookup's page keys are not for the record view.
> keys "{PGDN}{DOWN}"
> click "OK"
> expect template "TABLELOOKUPDETAIL"
> expect requests "ViewCurrent"
> expect focus 101
> click "Cancel"
expect result -1

# User buttons: their texts come from the variables; "UserRedraw" set while
# the host handles one asks for the page again.
QBSETSTRINGVAR "TableLookupUserButton1" "Edit"
QBSETSTRINGVAR "TableLookupUserButton2" "New"
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect template "TABLELOOKUPUSERDETAIL"
> expect requests "FindFirst"
> expect visible 115 1
> expect text 115 "Edit"
> expect visible 116 1
> expect text 116 "New"
> click "Edit"
> expect requests "UserButton1"
> set "UserRedraw" "1"
> click "New"
> expect requests "UserButton2" "UserRedraw=1" "CurrentPage"
> expect var "UserRedraw" ""
> click "Cancel"
expect result -1
# A second call without the variables set again has no user buttons.
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect template "TABLELOOKUPDETAIL"
> click "Cancel"
expect result -1
expect var "TableLookupUserButton1" ""
expect requests "FindFirst"

# The six templates.
QBSETSTRINGVAR "TableLookupNoDetail" "1"
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect template "TABLELOOKUP"
> click "Cancel"
expect requests "FindFirst"
QBSETSTRINGVAR "TableLookupNoDetail" "1"
QBSETSTRINGVAR "TableLookupUserButton1" "One"
QBSETSTRINGVAR "TableLookupUserButton3" "Three"
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect template "TABLELOOKUPUSER"
> expect visible 115 1
> expect visible 116 0
> expect visible 117 1
> expect text 117 "Three"
> click "Three"
> expect requests "FindFirst" "UserButton3"
> click "Cancel"
QBSETSTRINGVAR "TableLookupUserButton1" "One"
QBSETSTRINGVAR "TableLookupUserButton3" "Three"
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect template "TABLELOOKUPUSERDETAIL3"
> expect text 114 "&View Current"
> click "Cancel"
# A fourth button takes the four-button template, detail or not; only the
# buttons whose variable is set are shown.
QBSETSTRINGVAR "TableLookupUserButton4" "Four"
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect template "TABLELOOKUPUSER4"
> expect visible 115 0
> expect visible 118 1
> click "Four"
> expect requests "FindFirst" "FindFirst" "UserButton4"
> click "Cancel"
# "TableLookupNoDetail" only counts as "1".
QBSETSTRINGVAR "TableLookupNoDetail" "yes"
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect template "TABLELOOKUPDETAIL"
> click "Cancel"
expect result -1
