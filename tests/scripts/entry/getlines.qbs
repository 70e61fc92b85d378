# GETLINES: several lines; Enter starts a new line, Tab inserts a tab,
# Ctrl+Enter confirms; wrap picks the word-wrapping template.

GETLINES host "Notes" "first\r\nsecond" 0 &cancelled
> expect template "GETLINES"
> expect caption "Notes"
> expect text 102 "first\r\nsecond"
> expect focus 102
> keys "^{END}~third"
> expect text 102 "first\r\nsecond\r\nthird"
> click "OK"
expect result "first\r\nsecond\r\nthird"
expect &cancelled 0

# Tab goes into the text (the focus stays), Ctrl+Enter is OK, and the Enter
# of Ctrl+Enter adds no line.
GETLINES host "Notes" "" 0 &cancelled
> keys "a{TAB}b"
> expect focus 102
> expect text 102 "a\tb"
> keys "{TAB}{TAB}c"
> expect text 102 "a\tb\t\tc"
> keys "^~"
expect result "a\tb\t\tc"
expect &cancelled 0

# Ctrl released: Enter is a new line again.
GETLINES host "Notes" "" 0 &cancelled
> keys "^a"
> keys "x~y"
> expect text 102 "x\r\ny"
> keys "^(~)"
expect result "x\r\ny"

# Nonzero wrap: the wrapping template (no horizontal auto-scroll).
GETLINES host "Wrapped" "one two three" 1 &cancelled
> expect template "GETLINESWRAP"
> keys "^{END} four~five"
> click "OK"
expect result "one two three four\r\nfive"
expect &cancelled 0
GETLINES host "Wrapped" "one" -1 &cancelled
> expect template "GETLINESWRAP"
> click "OK"

# Cancel, Escape: empty and cancelled.
GETLINES host "Notes" "keep" 0 &cancelled
> keys "^{END}more"
> click "Cancel"
expect result ""
expect &cancelled 1
GETLINES host "Notes" "keep" 0 &cancelled=0
> keys "{ESC}"
expect result ""
expect &cancelled 1

# The hook is gone once GETLINES has returned: Tab in the next entry dialog
# moves the focus as usual.
GETSTRING host "After" "" &cancelled
> keys "{TAB}"
> expect focus "OK"
> expect text 102 ""
> keys "~"
expect result ""
expect &cancelled 0

# Null texts read as empty; a null flag pointer is not written.
GETLINES host null null 0 null
> expect caption ""
> expect text 102 ""
> keys "a~b^~"
expect result "a\r\nb"
