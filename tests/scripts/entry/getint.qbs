# GETINT: a 32-bit integer within bounds, checked at OK; a failed check shows
# a message and keeps the dialog open with the entry selected.

# Use-initial: the edit starts with the value; OK accepts it.
GETINT host "Count" &value=7 1 10 1
> expect template "GETSTR"
> expect caption "Count"
> expect text 102 "7"
> click "OK"
expect result 1
expect &value 7

# Use-initial 0 starts empty; the bounds themselves are accepted.
GETINT host "Count" &value=5 1 10 0
> expect text 102 ""
> keys "10~"
expect result 1
expect &value 10
GETINT host "Count" &value 1 10 0
> keys "1~"
expect &value 1

# Out of range: the message names the bounds; after it the entry is selected,
# so typing replaces it.
GETINT host "Count" &value=5 1 10 1
> keys "{END}{BS}11~"
> expect message "Number is not in range." "Please select a number between 1 and 10"
> click "OK"
> expect template "GETSTR"
> expect focus 102
> expect text 102 "11"
> keys "9~"
expect result 1
expect &value 9

# No number at all.
GETINT host "Count" &value 1 10 0
> keys "abc~"
> expect message "Invalid Number" "Please select a number between 1 and 10"
> keys "~"
> keys "4~"
expect &value 4

# How the number is read: separators, trailing and leading characters, signs.
GETINT host "Count" &value -5000 5000 0
> keys "1,234~"
expect &value 1234
GETINT host "Count" &value -5000 5000 0
> keys "12abc~"
expect &value 12
GETINT host "Count" &value -5000 5000 0
> keys "abc12~"
expect &value 12
GETINT host "Count" &value -5000 5000 0
> keys "--5~"
expect &value -5
GETINT host "Count" &value -5000 5000 0
> keys "12.7~"
expect &value 12
GETINT host "Count" &value -5000 5000 0
> keys "  -42~"
expect &value -42

# Cancel: result 0, and the value is the one accepted by the last successful
# GETINT (-42), not the one passed in.
GETINT host "Count" &value=99 1 100 1
> expect text 102 "99"
> click "Cancel"
expect result 0
expect &value -42

# Bounds reversed accept nothing: only Cancel closes the dialog.
GETINT host "Count" &value 10 1 0
> keys "5~"
> expect message "Number is not in range." "Please select a number between 10 and 1"
> keys "~"
> keys "10~"
> expect message "Number is not in range." "Please select a number between 10 and 1"
> keys "~"
> click "Cancel"
expect result 0
expect &value -42

# The 16-bit edges as bounds, and negative bounds in the message.
GETINT host "Count" &value -32768 32767 0
> keys "-32768~"
expect &value -32768
GETINT host "Count" &value -32768 32767 0
> keys "32767~"
expect &value 32767
GETINT host "Count" &value -32768 32767 0
> keys "32768~"
> expect message "Number is not in range." "Please select a number between -32768 and 32767"
> keys "~"
> keys "-32769~"
> expect message "Number is not in range." "Please select a number between -32768 and 32767"
> keys "~"
> keys "{ESC}"
expect result 0
expect &value 32767

# The whole 32-bit range: its ends are accepted; a number beyond 32 bits is
# out of range instead of wrapping around to a small value.
GETINT host "Count" &value -2147483648 2147483647 0
> keys "2147483647~"
expect &value 2147483647
GETINT host "Count" &value -2147483648 2147483647 0
> keys "-2147483648~"
expect &value -2147483648
GETINT host "Count" &value 0 10 0
> keys "4294967297~"
> expect message "Number is not in range." "Please select a number between 0 and 10"
> keys "~"
> keys "{ESC}"
expect result 0
expect &value -2147483648

# A null value pointer: nothing is read or written, the result still counts.
GETINT host "Count" null 1 10 1
> expect text 102 ""
> keys "3~"
expect result 1
