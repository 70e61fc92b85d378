# QBAPPEND's message boxes, caption: the target's path. The file contents
# that result are checked by the frame tests.

# A target that does not exist: "Fail to open ", then the file is created.
QBAPPEND "C:\\notes.txt" "Z:\\dev\\null" "First"
> expect message "C:\\notes.txt" "Fail to open "
> click "OK"
expect result 1

# Now it exists: no message; a file appended to itself doubles once.
QBAPPEND "C:\\notes.txt" "C:\\notes.txt" "Second"
expect result 1

# A source that cannot be opened fails before the target is touched: no
# message, and the missing target is not created.
QBAPPEND "C:\\never.txt" "C:\\missing.txt" "Header"
expect result 0
QBAPPEND "C:\\never.txt" "Z:\\dev\\null" "Header"
> expect message "C:\\never.txt" "Fail to open "
> click "OK"
expect result 1

# A target that can be neither opened nor created (a folder that does not
# exist): "Fail to open ", then 0.
QBAPPEND "C:\\NOFOLDER\\x.txt" "C:\\notes.txt" "Header"
> expect message "C:\\NOFOLDER\\x.txt" "Fail to open "
> click "OK"
expect result 0
