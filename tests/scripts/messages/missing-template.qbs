# A template that does not exist shows nothing; the result repeats the
# outcome of the previous message dialog, 1 before there has been any.

SHOWMSGINFO host "Lost" "Nobody sees this" "NOSUCHTEMPLATE"
expect nodialog
expect result 1

SHOWMSGINFO host "Delete" "Delete the record?" "MSGOKCANCEL"
> click "Cancel"
expect result 0
SHOWMSGINFO host "Lost" "Nobody sees this" "msgnotthere"
expect result 0
SHOWMSGINFO host "Lost" "Nobody sees this" ""
expect result 0

SHOWMSGINFO host "Delete" "Delete the record?" "MSGOKCANCEL"
> click "OK"
expect result 1
SHOWMSGINFO host "Lost" "Nobody sees this" null
expect result 1
