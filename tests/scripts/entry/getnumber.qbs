# GETNUMBER: a floating-point number within bounds; the result is the text as
# the user wrote it, from the number on.

# Use-initial: the value in the number format (15 places before and after
# the point together).
GETNUMBER host "Amount" 3 0 10 1
> expect template "GETSTR"
> expect caption "Amount"
> expect text 102 "3.00000000000000"
> click "OK"
expect result "3.00000000000000"
GETNUMBER host "Amount" 2.5 0 1000 1
> expect text 102 "2.50000000000000"
> click "OK"
GETNUMBER host "Amount" 100 0 1000 1
> expect text 102 "100.000000000000"
> click "OK"
GETNUMBER host "Amount" -5 -10 0 1
> expect text 102 "-5.0000000000000"
> click "OK"
GETNUMBER host "Amount" 123456789.25 0 1e12 1
> expect text 102 "123456789.250000"
> click "OK"

# Use-initial 0 starts empty.
GETNUMBER host "Amount" 3 0 10 0
> expect text 102 ""
> keys "4.5~"
expect result "4.5"

# A leading point becomes "0."; leading blanks are dropped; -.5 has no digit
# right after its minus sign, so the number found is 5.
GETNUMBER host "Amount" 0 0 10 0
> keys ".5~"
expect result "0.5"
GETNUMBER host "Amount" 0 0 10 0
> keys "  7.25~"
expect result "7.25"
GETNUMBER host "Amount" 0 -10 10 0
> keys "-.5~"
expect result "5"
GETNUMBER host "Amount" 0 -10 10 0
> keys "about -2.5 kg~"
expect result "-2.5 kg"

# The text as written: thousands separators stay in the result.
GETNUMBER host "Amount" 0 0 1e6 0
> keys "1,234.5~"
expect result "1,234.5"
GETNUMBER host "Amount" 0 0 1e6 0
> keys "1.5e3~"
expect result "1.5e3"

# Out of range and invalid: the messages write the bounds in the number
# format; the dialog stays open with the entry selected.
GETNUMBER host "Amount" 0 1 10 0
> keys "10.5~"
> expect message "Number is not in range." "Please select a number between 1.00000000000000 and 10.0000000000000"
> click "OK"
> expect focus 102
> keys "x~"
> expect message "Invalid Number" "Please select a number between 1.00000000000000 and 10.0000000000000"
> keys "~"
> keys "10~"
expect result "10"
GETNUMBER host "Amount" 0 -2.5 -0.5 0
> keys "0~"
> expect message "Number is not in range." "Please select a number between -2.5000000000000 and -0.5000000000000"
> keys "~"
> keys "-2.5~"
expect result "-2.5"

# A magnitude beyond a double is an infinity: out of any finite range.
GETNUMBER host "Amount" 0 0 1e20 0
> keys "1e999~"
> expect message "Number is not in range." "Please select a number between 0.00000000000000 and 100000000000000000000"
> keys "~"
> keys "{ESC}"
expect result ""

# Bounds reversed accept nothing; Cancel is the only way out.
GETNUMBER host "Amount" 5 10 1 1
> keys "~"
> expect message "Number is not in range." "Please select a number between 10.0000000000000 and 1.00000000000000"
> keys "~"
> click "Cancel"
expect result ""

# A null title reads as empty; the 16-bit edges as bounds.
GETNUMBER host null 0 -32768 32767 0
> expect caption ""
> keys "-32768~"
expect result "-32768"
GETNUMBER host null 0 -32768 32767 0
> keys "32767.5~"
> expect message "Number is not in range." "Please select a number between -32768.000000000 and 32767.0000000000"
> keys "~"
> keys "32767~"
expect result "32767"
