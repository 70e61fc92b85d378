# A library dialog's system menu, as a person works it from the keyboard:
# Alt+Space opens it over the dialog, its keys never reach the edit, Close
# cancels the dialog as the close box does, Move moves it by 8-pixel steps.

# Close, by its mnemonic and by the arrows.
GETSTRING host "Your name" "Ann" &cancelled
> keys "% c"
expect result ""
expect &cancelled 1
GETSTRING host "Your name" "Ann" &cancelled
> keys "% {DOWN}~"
expect result ""
expect &cancelled 1

# Escape leaves the menu and nothing else: the typing then goes to the edit
# and Enter is the dialog's OK again.
GETSTRING host "Your name" "Ann" &cancelled
> keys "% {ESC}"
> expect template "GETSTR"
> keys "{END}e~"
expect result "Anne"
expect &cancelled 0

# Move: the arrows move the dialog, Enter keeps it there, Escape puts it back.
GETSTRING host "Your name" "Ann" &cancelled
> expect position 382 312
> keys "% m{LEFT}{LEFT}{DOWN}~"
> expect position 366 320
> keys "% m{RIGHT}{UP}{ESC}"
> expect position 366 320
> keys "% m{RIGHT}{RIGHT}{UP}~"
> expect centred
> click "OK"
expect result "Ann"
