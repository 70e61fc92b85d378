# The seven message templates: caption and text from the call, the icon
# control of each (901 stop, 903 attention, 904 information; the OK/Cancel
# forms give theirs the text "4"), OK and, in the question forms, Cancel.

SHOWMSGINFO host "Saving" "The disk is full." "MSGATTENTION"
> expect template "MSGATTENTION"
> expect message "Saving" "The disk is full."
> expect text 903 ""
> expect text 101 "The disk is full."
> expect text 1 "OK"
> expect focus 1
> click "OK"
expect result 1

SHOWMSGINFO host "Saving" "Centred attention" "MSGATTENTION_CENTER"
> expect template "MSGATTENTION_CENTER"
> expect message "Saving" "Centred attention"
> expect text 903 ""
> expect text 1 "OK"
> keys "{ENTER}"
expect result 1

SHOWMSGINFO host "Note" "Three records were copied." "MSGINFO"
> expect template "MSGINFO"
> expect message "Note" "Three records were copied."
> expect text 904 ""
> expect text 1 "OK"
> click 1
expect result 1

SHOWMSGINFO host "Note" "Centred information" "MSGINFO_CENTER"
> expect template "MSGINFO_CENTER"
> expect caption "Note"
> expect text 101 "Centred information"
> expect text 904 ""
> click "OK"
expect result 1

SHOWMSGINFO host "Delete" "Delete the record?" "MSGOKCANCEL"
> expect template "MSGOKCANCEL"
> expect message "Delete" "Delete the record?"
> expect text 904 "4"
> expect text 1 "OK"
> expect text 2 "Cancel"
> click "OK"
expect result 1

SHOWMSGINFO host "Delete" "Delete the record?" "MSGOKCANCEL"
> click "Cancel"
expect result 0

SHOWMSGINFO host "Delete" "Delete all records?" "MSGOKCANCEL_CENTER"
> expect template "MSGOKCANCEL_CENTER"
> expect message "Delete" "Delete all records?"
> expect text 904 "4"
> expect text 2 "Cancel"
> keys "{ESC}"
expect result 0

SHOWMSGINFO host "Delete" "Delete all records?" "MSGOKCANCEL_CENTER"
> keys "{ENTER}"
expect result 1

SHOWMSGINFO host "Stopped" "The table is locked." "MSGSTOP"
> expect template "MSGSTOP"
> expect message "Stopped" "The table is locked."
> expect text 901 ""
> expect text 1 "OK"
> click "OK"
expect result 1
