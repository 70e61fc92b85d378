# What the dialog shows of its caption and text.

# An empty caption replaces the template's "Warning".
SHOWMSGINFO host "" "No caption" "MSGINFO"
> expect caption ""
> expect text 101 "No caption"
> click "OK"
expect result 1

# The text control has no mnemonics: "&" shows as itself.
SHOWMSGINFO host "Fish & Chips" "Salt & vinegar, && more" "MSGATTENTION"
> expect message "Fish & Chips" "Salt & vinegar, && more"
> click "OK"
expect result 1

# Null texts read as empty.
SHOWMSGINFO host null null "MSGSTOP"
> expect caption ""
> expect text 101 ""
> click "OK"
expect result 1

# Several lines.
SHOWMSGINFO host "Lines" "first\nsecond" "MSGINFO"
> expect text 101 "first\nsecond"
> click "OK"
expect result 1

# A position set for the next dialog applies to a message dialog too.
SETDIALOGPOS 10 20
SHOWMSGINFO host "Placed" "At the owner's corner" "MSGINFO"
> expect offset 10 20
> click "OK"
expect result 1
SHOWMSGINFO host "Placed" "Centred again" "MSGINFO"
> expect centred
> click "OK"
expect result 1
