# The lookup served by the reference table host from a generated Paradox
# table of 1,000 customers (the same records for the same seed).
host table "C:\\customer.db" "Name" columns "Name\t40\tx\tName\nCity\t30\tx\tCity\nCustNo\t30\t\tNo." generate 1000

QBTABLELOOKUP host "Customers" "" "Name\t40\tx\tName\nCity\t30\tx\tCity\nCustNo\t30\t\tNo." "Name"
> expect requests "FindFirst" "LookupKey=Name"
> expect text 113 "Record 1 of 1000"
> expect selected 105 "Abbott, Clara G.\tBoston\t227"
# A prefix, ignoring case: the first record that begins with it.
> keys "par"
> expect selected 105 "Parker, Alice K.\tLondon\t835"
> expect text 113 "Record 718 of 1000"
# The record before does not begin with it.
> keys "{UP}"
> expect requests "FindFirst" "FindFirst" "FindFirst" "PriorRecord"
> expect selected 105 "Olsen, Zoe X.\tToronto\t306"
> expect text 113 "Record 717 of 1000"
# Find Next and Find Prev move between the records that begin with "par".
> click "Find Next"
> expect selected 105 "Parker, Alice K.\tLondon\t835"
> expect text 113 "Record 718 of 1000"
> click "Find Next"
> expect selected 105 "Parker, David L.\tMadrid\t14"
> expect text 113 "Record 719 of 1000"
> click "Find Prev"
> expect text 113 "Record 718 of 1000"
# Within the page the dialog counts itself; a page down goes on from the top.
> keys "{DOWN}{DOWN}"
> expect text 113 "Record 720 of 1000"
> keys "{PGDN}"
> expect text 113 "Record 730 of 1000"
# To the end and back: the last page is a full one.
> keys "^{END}"
> expect text 113 "Record 989 of 1000"
> keys "{PGDN}"
> expect text 113 "Record 989 of 1000"
> keys "{DOWN 11}"
> expect text 113 "Record 1000 of 1000"
> keys "{DOWN}"
> expect text 113 "Record 1000 of 1000"
> keys "{PGUP}"
> expect text 113 "Record 977 of 1000"
> keys "^{HOME}"
> expect text 113 "Record 1 of 1000"
> expect selected 105 "Abbott, Clara G.\tBoston\t227"
> keys "{UP}"
> expect text 113 "Record 1 of 1000"
# The scroll bar's line down scrolls one record in and selects the top line.
> keys "{DOWN}{DOWN}"
> focus 103
> keys "{RIGHT}"
> expect text 113 "Record 2 of 1000"
> expect selected 105 "Abbott, Clara K.\tGeneva\t528"
> expect requests "FindNextMatch" "FindNextMatch" "FindPrevMatch" "NextPage" "LastPage" "NextPage" "NextRecord" "PriorPage" "FirstPage" "PriorRecord" "NextRecord"
# The thumb: with record 455 it stands in the middle of the bar, where a
# click takes and releases it; the page starts at the record it stands for.
> focus 101
> keys "{END}{BS 3}j"
> expect text 113 "Record 455 of 1000"
> expect requests "FindFirst" "LookupVal=j"
> click 103
> expect requests "SetNewTop" "TopRecord=455"
> expect text 113 "Record 455 of 1000"
# The record view shows every field of the current record.
> click "View Current Record"
> expect template "VIEWTABLEFIELDS"
> expect items 105 "Balance\t6270.35" "City\tLondon" "CustNo\t894" "Name\tJensen, Alice P." "Phone\t(779) 555-7395"
> click "OK"
> keys "{DOWN}{DOWN}{DOWN}"
> click "OK"
expect result 3
expect var "RecordNo" "458"

# Sorted by another field: its column comes first in every line.
QBTABLELOOKUP host "Customers" "" "Name\t40\tx\tName\nCity\t30\tx\tCity\nCustNo\t30\t\tNo." "Name"
> choose 102 "City"
> expect selected 105 "Amsterdam\tKnight, Karen O.\t35"
> keys "p"
> expect selected 105 "Paris\tDalton, Clara I.\t28"
> keys "{UP}"
> expect selected 105 "Oslo\tCarter, Henry G.\t973"
> dblclick 105 "Oslo\tCarter, Henry G.\t973"
expect result 0
