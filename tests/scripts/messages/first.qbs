SHOWMSGINFO host "Saving" "The disk is full." "MSGOKCANCEL"
> expect template "MSGOKCANCEL"
> expect message "Saving" "The disk is full."
> expect text 904 "4"
> expect text 1 "OK"
> expect text 2 "Cancel"
> click "Cancel"
expect result 0
SHOWMSGINFO host "Saving" "The disk is full." "MSGATTENTION"
> keys "{ESC}"
expect result 0
SHOWMSGINFO host "" "a & b" "MSGSTOP"
> expect caption ""
> expect text 101 "a & b"
> close
expect result 0
