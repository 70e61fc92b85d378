# The keyboard hook and the scroll bar, request by request, with pages the
# script sends as the host would (commands 991, 993, 994, 995).
host requests

QBTABLELOOKUP host "T" "" "Name\t\tx\tName\nCity\t\tx\tCity" "Name"
> expect requests "FindFirst"
> set "Line" "r1\nr2\nr3\nr4\nr5\nr6\nr7\nr8\nr9\nr10\nr11\nr12"
> command 991
> set "NumRecords" "1000"
> set "RecordNo" "1"
> command 995
> expect selected 105 "r1"
> expect text 113 "Record 1 of 1000"
# Down and Up within the page move the selection and the record number.
> keys "{DOWN}{DOWN}"
> expect requests
> expect selected 105 "r3"
> expect var "RecordNo" "3"
> expect text 113 "Record 3 of 1000"
> keys "{UP}"
> expect requests
> expect selected 105 "r2"
> expect text 113 "Record 2 of 1000"
# Up on the first line asks for the record before.
> keys "{UP}{UP}"
> expect requests "PriorRecord"
> expect selected 105 "r1"
> expect text 113 "Record 1 of 1000"
> set "Line" "r0"
> command 993
> expect items 105 "r0" "r1" "r2" "r3" "r4" "r5" "r6" "r7" "r8" "r9" "r10" "r11"
> expect selected 105 "r0"
# Down on the last line of a full page asks for the next record; 994 then
# selects the new last line.
> keys "{DOWN 11}"
> expect requests
> expect selected 105 "r11"
> expect text 113 "Record 12 of 1000"
> keys "{DOWN}"
> expect requests "NextRecord"
> set "Line" "r12"
> command 994
> expect items 105 "r1" "r2" "r3" "r4" "r5" "r6" "r7" "r8" "r9" "r10" "r11" "r12"
> expect selected 105 "r12"
# The page keys, from the search box.
> keys "{PGDN}{PGUP}^{HOME}^{END}"
> expect requests "NextPage" "PriorPage" "FirstPage" "LastPage"
> expect focus 101
# Home and End without Ctrl stay with the search box.
> keys "{HOME}{END}"
> expect requests
# The scroll bar's arrows (from its keys): line down makes 994 select line 0.
> focus 103
> keys "{RIGHT}"
> expect requests "NextRecord"
> set "Line" "r13"
> command 994
> expect selected 105 "r2"
> keys "{LEFT}"
> expect requests "PriorRecord"
# Top and bottom ask nothing.
> keys "{HOME}"
> expect requests
# The thumb at the top: a click in the middle of the bar pages down.
> set "RecordNo" "1"
> command 995
> click 103
> expect requests "NextPage"
# At the bottom it pages up.
> set "RecordNo" "1000"
> command 995
> click 103
> expect requests "PriorPage"
# In the middle a click takes the thumb: released where it is, the new top
# is the record there (65536 records, record 32768: position 500).
> set "NumRecords" "65536"
> set "RecordNo" "32768"
> command 995
> click 103
> expect requests "SetNewTop" "RecordNo=32768" "TopRecord=32768"
> expect text 113 "Record 32768 of 65536"
# Ten million records: the thumb still stands for the record's place (the
# products are not cut to 32 bits).
> set "NumRecords" "10000000"
> set "RecordNo" "5000000"
> command 995
> click 103
> expect requests "SetNewTop" "RecordNo=5000000" "TopRecord=5000000"
> click "Cancel"
expect result -1

# A short last page: Down on its last line asks nothing.
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect requests "FindFirst"
> set "Line" "a\nb\nc"
> command 991
> keys "{DOWN}{DOWN}"
> expect selected 105 "c"
> keys "{DOWN}"
> expect requests
> expect selected 105 "c"
# 993 on a page that is not full deletes nothing: the page grows.
> set "Line" "z"
> command 993
> expect items 105 "z" "a" "b" "c"
> expect selected 105 "z"
# 994 always drops the first line.
> set "Line" "d"
> command 994
> expect items 105 "a" "b" "c" "d"
> expect selected 105 "a"
> click "OK"
expect result 0

# A mouse click on a line moves the record number by the lines moved.
QBTABLELOOKUP host "T" "" "Name\t\tx\tName" "Name"
> expect requests "FindFirst"
> set "Line" "a\nb\nc\nd"
> command 991
> set "NumRecords" "40"
> set "RecordNo" "10"
> command 995
> choose 105 "c"
> expect requests
> expect var "RecordNo" "12"
> expect text 113 "Record 12 of 40"
> expect focus 101
> choose 105 "b"
> expect text 113 "Record 11 of 40"
# A double click chooses the line.
> dblclick 105 "d"
expect result 3
expect var "RecordNo" "13"
