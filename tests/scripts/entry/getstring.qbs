# GETSTRING: one line of text, OK and Cancel, the cancelled flag through &var.

# The template, the caller's caption and initial text; typing goes into the
# edit, which has the focus; OK returns the text.
GETSTRING host "Your name" "Ann" &cancelled
> expect template "GETSTR"
> expect caption "Your name"
> expect text 102 "Ann"
> expect focus 102
> keys "{END}e Smith"
> expect text 102 "Anne Smith"
> click "OK"
expect result "Anne Smith"
expect &cancelled 0

# Cancel returns an empty text and sets the flag, whatever was typed.
GETSTRING host "Your name" "Ann" &cancelled
> keys "xyz"
> click "Cancel"
expect result ""
expect &cancelled 1

# OK with an empty edit is an empty text that was not cancelled; Enter is OK.
GETSTRING host "Your name" "Ann" &cancelled
> keys "{END}{BS 3}"
> expect text 102 ""
> keys "~"
expect result ""
expect &cancelled 0

# Escape and the close box cancel; the flag was 0 before and is 1 after.
GETSTRING host "Title" "abc" &cancelled=0
> keys "{ESC}"
expect result ""
expect &cancelled 1
GETSTRING host "Title" "abc" &cancelled=0
> close
expect result ""
expect &cancelled 1

# Null texts read as empty; a null flag pointer is not written.
GETSTRING host null null null
> expect caption ""
> expect text 102 ""
> keys "typed~"
expect result "typed"

# No owner: the dialog still opens, centred on the screen.
GETSTRING 0 "Alone" "x" &cancelled
> expect centred
> click "OK"
expect result "x"

# A dialog position set before the call places this dialog on its owner, the
# next one is centred again.
SETDIALOGPOS 10 20
GETSTRING host "Placed" "" &cancelled
> expect offset 10 20
> click "OK"
GETSTRING host "Centred" "" &cancelled
> expect centred
> click "OK"

# With the 3-D look on, the entry dialogs work as before.
QBSET3D
GETSTRING host "3-D" "x" &cancelled
> expect template "GETSTR"
> keys "{END}y~"
expect result "xy"
GETINT host "3-D" &value 1 2 0
> keys "3~"
> expect message "Number is not in range." "Please select a number between 1 and 2"
> keys "~"
> keys "2~"
expect &value 2
