# Escape and the close box end every message dialog with 0, also the forms
# that have no Cancel button.

SHOWMSGINFO host "Saving" "The disk is full." "MSGATTENTION"
> keys "{ESC}"
expect result 0

SHOWMSGINFO host "Note" "Closed with the close box" "MSGINFO"
> close
expect result 0

SHOWMSGINFO host "Stopped" "Closed with the close box" "MSGSTOP"
> close
expect result 0

SHOWMSGINFO host "Delete" "Closed with the close box" "MSGOKCANCEL"
> close
expect result 0

SHOWMSGINFO host "Note" "Escape" "MSGINFO_CENTER"
> keys "{ESC}"
expect result 0

# OK after a Cancel counts again.
SHOWMSGINFO host "Saving" "OK again" "MSGATTENTION_CENTER"
> click "OK"
expect result 1
