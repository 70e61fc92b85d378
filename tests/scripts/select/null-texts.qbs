# Null texts read as empty in every selection dialog.

GETSTRINGFROMLIST host null null null
> expect template "DROPDOWN_LIST"
> expect caption ""
> expect items 104
> click "OK"
expect result ""

GETTWOCOLUMNLIST host null null null null
> expect template "LIST"
> expect caption ""
> expect items 105
> click "OK"
> click "Cancel"
expect result ""

GETMULTSELECTIONLIST host null null null null
> expect caption ""
> expect items 101
> expect items 102
> click "OK"
expect result ""

QBGETCHECKBOXES host null null
> expect caption ""
> click "OK"
expect result ""

# No owner window: the dialogs still open, centred on the screen.
GETSTRINGFROMLIST 0 "T" "a" "a"
> expect centred
> click "OK"
expect result "a"
