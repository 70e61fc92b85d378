# The communications settings dialog: the values passed in choose the
# buttons, OK reads them back, Cancel leaves them.
GETCOMMUNICATIONINFO host "Port settings" &baud=9600 &data=8 &stop=2 &parity=2 "COM3"
> expect template "COMMUNICATION"
> expect caption "Port settings"
> expect checked 17 1
> expect checked 25 1
> expect checked 33 1
> expect checked 43 1
> expect selected 61 "COM3"
> expect items 61 "COM1" "COM2" "COM3" "COM4"
> click "OK"
expect result "COM3"
expect &baud 9600
expect &data 8
expect &stop 2
expect &parity 2

# Values outside the buttons show the defaults, and OK returns them.
# 38400 arrives as a 16-bit value.
GETCOMMUNICATIONINFO host "Port settings" &baud=38400 &data=5 &stop=0 &parity=7 "COM2"
> expect checked 15 1
> expect checked 17 0
> expect checked 25 1
> expect checked 31 1
> expect checked 41 1
> click "OK"
expect result "COM2"
expect &baud 2400
expect &data 8
expect &stop 1
expect &parity 0

# Choosing other values.
GETCOMMUNICATIONINFO host "Port settings" &baud=2400 &data=8 &stop=1 &parity=0 "COM1"
# (Labels that are numbers name control ids, so those buttons go by id.)
> click 18
> click 24
> click 33
> click "Even"
> choose 61 "COM4"
> click "OK"
expect result "COM4"
expect &baud 19200
expect &data 7
expect &stop 2
expect &parity 2

# Cancel: the empty text, the integers as passed, also after changes.
GETCOMMUNICATIONINFO host "Port settings" &baud=1200 &data=7 &stop=1 &parity=1 "COM2"
> click 11
> click "Even"
> click "Cancel"
expect result ""
expect &baud 1200
expect &data 7
expect &stop 1
expect &parity 1

# A connector that is no entry leaves the list without a selection; OK then
# keeps the connector.
GETCOMMUNICATIONINFO host "Port settings" &baud=300 &data=7 &stop=1 &parity=1 "LPT1"
> expect selected 61 none
> expect checked 12 1
> expect checked 42 1
> click "OK"
expect result "LPT1"
expect &baud 300

# Without a connector nothing is chosen for the user.
GETCOMMUNICATIONINFO host "Port settings" &baud=600 &data=8 &stop=1 &parity=0 ""
> expect selected 61 none
> click "OK"
expect result ""
expect &baud 600

# Escape is Cancel.
GETCOMMUNICATIONINFO host "Ports" &baud=4800 &data=8 &stop=1 &parity=0 "com1"
> expect selected 61 "COM1"
> expect checked 16 1
> keys "{ESC}"
expect result ""
expect &baud 4800
