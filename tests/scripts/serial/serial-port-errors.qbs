# Opening a port that cannot be had: each failure shows its message box,
# owned by the window with the focus, and the open gives 0.
# COM9 has no device in [Ports]: the driver's code -1 ends the caption.
QBCOMOPEN "COM9" 9600 8 1 0 1024 1024
> expect message "DArizid Error-1" "Error Opening CommPort"
> click "OK"
expect result 0
# Nine data bits make a mode text the driver refuses to read.
QBCOMOPEN "COM1" 9600 9 1 0 1024 1024
> expect message "DArizid Error" "Error building DCB"
> click "OK"
expect result 0
QBCOMOPEN "COM1" 9600 8 3 0 1024 1024
> expect message "DArizid Error" "Error building DCB"
> keys "~"
expect result 0
# A path is no port name: refused before anything is opened.
QBCOMOPEN "/etc/passwd" 9600 8 1 0 1024 1024
> expect message "DArizid Error" "Error building DCB"
> click "OK"
expect result 0
QBCOMOPEN null 9600 8 1 0 1024 1024
> expect message "DArizid Error" "Error building DCB"
> click "OK"
expect result 0
